// The ALSA library explains on standard error why it cannot open a card; once its messages
// are sent to the log, standard error hears nothing from it.

#include "engine/window/alsa_messages.h"

#include "engine/core/log.h"

#include <gmock/gmock.h>

#include <dlfcn.h>

namespace {

using OpenPcm = int (*)(void** pcm, const char* name, int stream, int mode);

TEST(AlsaMessages, GoToTheLogInsteadOfStandardError) {
  void* library = dlopen("libasound.so.2", RTLD_NOW);
  if (library == nullptr) GTEST_SKIP() << "no ALSA library here";
  auto open = reinterpret_cast<OpenPcm>(dlsym(library, "snd_pcm_open"));
  ASSERT_NE(open, nullptr);
  const auto openMissingCard = [&] {
    void* pcm = nullptr;
    testing::internal::CaptureStderr();
    EXPECT_LT(open(&pcm, "hw:97,0", 0, 0), 0) << "no machine has card 97";
    return testing::internal::GetCapturedStderr();
  };
  EXPECT_THAT(openMissingCard(), testing::HasSubstr("ALSA lib")) << "the library speaks for itself at first";

  engine::LogRecorder log;
  engine::render::sendAlsaMessagesToTheLog();
  EXPECT_EQ(openMissingCard(), "");
  EXPECT_TRUE(log.contains("ALSA: ", engine::LogLevel::Debug));
  dlclose(library);
}

}  // namespace
