// Start-up looks for the desktop's session bus and, where none runs, starts none of its own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/ui/detail/Internal.h"

namespace {

// Sets or clears an environment variable for the scope, restoring it after.
class EnvScope {
 public:
  EnvScope(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~EnvScope() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(StartupTest, NoSessionBusIsStartedWhereNoneRuns) {
  QTemporaryDir withBus, withoutBus;
  QFile socket(withBus.filePath("bus"));  // stands for the user bus's socket
  ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
  struct Case {
    const char* address;  // DBUS_SESSION_BUS_ADDRESS at start
    const QTemporaryDir* runtime;
    const char* expected;  // afterwards (nullptr: unset)
  };
  const Case cases[] = {
      {nullptr, &withoutBus, "disabled:"},
      {nullptr, nullptr, "disabled:"},
      {nullptr, &withBus, nullptr},  // the bus library finds the user bus itself
      {"unix:path=/run/user/1000/bus", &withoutBus, "unix:path=/run/user/1000/bus"},
  };
  for (const Case& c : cases) {
    const std::string runtime = c.runtime ? c.runtime->path().toStdString() : std::string();
    EnvScope address("DBUS_SESSION_BUS_ADDRESS", c.address);
    EnvScope run("XDG_RUNTIME_DIR", c.runtime ? runtime.c_str() : nullptr);
    platform::StartNoSessionBus();
    const char* now = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (c.expected)
      EXPECT_STREQ(now, c.expected) << runtime;
    else
      EXPECT_EQ(now, nullptr) << runtime;
  }
}

// A program may end without shutting the application down (some benchmark programs end so):
// the thread that connects to the bus ahead is then joined as the program exits, not left to
// abort it.
TEST(StartupTest, AProgramEndingWithoutShutdownEndsNormally) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EnvScope address("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  EXPECT_EXIT(
      {
        platform::ConnectSessionBusAhead();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
