#pragma once
// The script language as tables: commands (`wait 2`, `click Play`) and queries (`scene`,
// `state.activeLevel`, `text /HUD/carScore`) by name, each with the shape of its arguments.
// The runner knows nothing of any command; more are added by putting entries in the
// tables:
//
//   language.commands.add({"autoplay", "SECONDS", 1, 1, checkSeconds,
//                          [](ScriptContext& script, const ScriptWords& args) { ... }});
//
// A command's `check` runs on every line before the script starts, so a wrong line stops
// the run before it changes anything; `run` acts on the running game between frames.
// Both report faults with badScript() or expectationFailed() (script_error.h).

#include "app/script/script_values.h"
#include "app/script/script_words.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <string_view>

namespace app {

struct ScriptLanguage;

/// What a command acts on while the script runs.
struct ScriptContext {
  engine::Runtime& runtime;
  const ScriptLanguage& language;
  const engine::LogRecorder& log;  ///< every log line since the run started
  std::ostream& out;               ///< where print and dump write
  std::string fileName;
  int lineNumber = 0;

  engine::Scene& scene() const { return runtime.scene(); }
  /// "smoke.script:12", for what the script prints.
  std::string where() const { return fileName + ":" + std::to_string(lineNumber); }
};

inline constexpr std::size_t kAnyNumber = static_cast<std::size_t>(-1);

struct ScriptCommand {
  std::string name;
  std::string shape;  ///< the arguments as the docs write them: "OBJECT to OBJECT|X Y Z"
  std::size_t minArguments = 0;
  std::size_t maxArguments = 0;  ///< kAnyNumber for no limit
  /// Refuses bad arguments before the script starts; may be empty.
  std::function<void(const ScriptWords& arguments, const ScriptLanguage& language)> check;
  std::function<void(ScriptContext& script, const ScriptWords& arguments)> run;
};

class ScriptCommands {
 public:
  /// Adds `command`; a second command of the same name is a programming error (logic_error).
  void add(ScriptCommand command);
  const ScriptCommand* find(std::string_view name) const;
  /// Every command name, sorted, for messages.
  std::string names() const;

 private:
  std::map<std::string, ScriptCommand, std::less<>> commands_;
};

struct ScriptQuery {
  /// How the query is written: `scene`, `active OBJECT`, or `state.FIELD`.
  enum class Form { Word, WordAndObject, Dotted };
  std::string name;
  Form form = Form::Word;
  std::string shape;  ///< as the docs write it: "active OBJECT", "state.FIELD"
  /// The value; `argument` is the OBJECT, or what follows the dot.
  std::function<Json(ScriptContext& script, std::string_view argument)> evaluate;
  /// Refuses a bad argument before the script starts; may be empty.
  std::function<void(std::string_view argument)> check;
};

class ScriptQueries {
 public:
  /// Adds `query`; a second query of the same name and form is a programming error (logic_error).
  void add(ScriptQuery query);
  /// The query for a dotted word whose prefix no query has: `COMPONENT[@OBJECT].FIELD`.
  /// Its argument is the whole word.
  void setFieldQuery(ScriptQuery query) { fieldQuery_ = std::move(query); }

  /// Throws badScript when no query has the shape of `words`.
  void check(const ScriptWords& words) const;
  Json evaluate(ScriptContext& script, const ScriptWords& words) const;
  /// Every query shape, for messages.
  std::string shapes() const;

 private:
  const ScriptQuery& resolve(const ScriptWords& words, std::string_view& argument) const;

  std::map<std::pair<std::string, ScriptQuery::Form>, ScriptQuery, std::less<>> queries_;
  ScriptQuery fieldQuery_;
};

struct ScriptLanguage {
  ScriptCommands commands;
  ScriptQueries queries;
};

}  // namespace app
