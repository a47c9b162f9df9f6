/*
 * Keeps commands and queries in sorted maps, so lookups go by key and the name lists in messages
 * come out in order. Adding a key twice throws instead of replacing the entry. Checking and
 * evaluating a query both go through one resolve step, so the form accepted before the run is the
 * form evaluated during it.
 */
#include "app/script/script_language.h"

#include "app/script/script_error.h"

#include <stdexcept>

namespace app {

void ScriptCommands::add(ScriptCommand command) {
  // Copied first, since the name serves as the key and is still needed for the message once
  // `command` has been given up.
  std::string name = command.name;
  // Two groups giving the same command would leave one of them silently dead.
  if (!commands_.try_emplace(name, std::move(command)).second)
    throw std::logic_error("script command \"" + name + "\" is added twice");
}

const ScriptCommand* ScriptCommands::find(std::string_view name) const {
  auto it = commands_.find(name);
  return it == commands_.end() ? nullptr : &it->second;
}

std::string ScriptCommands::names() const {
  std::string text;
  for (const auto& [name, command] : commands_) text += (text.empty() ? "" : ", ") + name;
  return text;
}

void ScriptQueries::add(ScriptQuery query) {
  std::string shape = query.shape;
  auto key = std::make_pair(query.name, query.form);
  if (!queries_.try_emplace(std::move(key), std::move(query)).second)
    throw std::logic_error("script query \"" + shape + "\" is added twice");
}

// Tries the most specific form first: word and object, then a lone word, then a dotted prefix, and
// last the field query. A quoted first word matches none of them. `argument` is set only for forms
// that have one, and it views into `words`, which must outlive its use.
const ScriptQuery& ScriptQueries::resolve(const ScriptWords& words, std::string_view& argument) const {
  using Form = ScriptQuery::Form;
  auto found = [&](const std::string& name, Form form) -> const ScriptQuery* {
    auto it = queries_.find(std::make_pair(name, form));
    return it == queries_.end() ? nullptr : &it->second;
  };
  if (words.size() == 2 && !words[0].quoted) {
    if (const ScriptQuery* query = found(words[0].text, Form::WordAndObject)) {
      argument = words[1].text;
      return *query;
    }
  }
  if (words.size() == 1 && !words[0].quoted) {
    const std::string& word = words[0].text;
    if (const ScriptQuery* query = found(word, Form::Word)) return *query;
    std::size_t dot = word.find('.');
    // Both sides of the first dot must hold text, so ".x" and "x." are no query. For "state.a.b"
    // the prefix is "state" and the argument "a.b".
    if (dot != std::string::npos && dot > 0 && dot + 1 < word.size()) {
      if (const ScriptQuery* query = found(word.substr(0, dot), Form::Dotted)) {
        // Cut from a view and not from the string, whose substr would be a temporary that leaves
        // `argument` dangling.
        argument = std::string_view(word).substr(dot + 1);
        return *query;
      }
      // An empty `evaluate` means no field query was set. The whole word is passed on, because its
      // prefix is part of the chain.
      if (fieldQuery_.evaluate) {
        argument = word;
        return fieldQuery_;
      }
    }
  }
  badScript("\"{}\" is no query (queries are {})", joinWords(words), shapes());
}

void ScriptQueries::check(const ScriptWords& words) const {
  std::string_view argument;
  const ScriptQuery& query = resolve(words, argument);
  if (query.check) query.check(argument);
}

Json ScriptQueries::evaluate(ScriptContext& script, const ScriptWords& words) const {
  std::string_view argument;
  const ScriptQuery& query = resolve(words, argument);
  return query.evaluate(script, argument);
}

std::string ScriptQueries::shapes() const {
  std::string text;
  for (const auto& [key, query] : queries_) text += (text.empty() ? "" : ", ") + query.shape;
  if (fieldQuery_.evaluate) text += ", " + fieldQuery_.shape;
  return text;
}

}  // namespace app
