/*
 * Raises one thread's scheduling priority by trying grants in turn, from direct realtime through
 * RealtimeKit to a raised nice level, and reports the first that succeeds. RaisePriority holds
 * only the order of attempts; the system calls and D-Bus requests reach it through the functions
 * of a PrioritySeam, which System() fills with the helpers here. A refusal comes back as false and
 * leads to the next attempt.
 */
#include "platform/audio/Priority.h"

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace platform::audio {
namespace {

constexpr const char* kRtkitService = "org.freedesktop.RealtimeKit1";
constexpr const char* kRtkitPath = "/org/freedesktop/RealtimeKit1";
constexpr int kDbusTimeoutMs = 1000;
// RealtimeKit only serves threads of a process whose realtime budget is bounded; its
// default ceiling.
constexpr rlim_t kRtTimeUs = 200000;

bool SetRealtime(std::int64_t tid, int priority) {
  sched_param p{};
  p.sched_priority = priority;
  return sched_setscheduler(static_cast<pid_t>(tid), SCHED_RR | SCHED_RESET_ON_FORK, &p) == 0;
}

// An unlimited rlimit becomes the highest round-robin priority, since RLIM_INFINITY does not fit
// an int. A failed query gives 0, which makes RaisePriority skip its second direct attempt.
int RealtimeLimit() {
  rlimit r{};
  if (getrlimit(RLIMIT_RTPRIO, &r) != 0) return 0;
  return r.rlim_cur == RLIM_INFINITY ? sched_get_priority_max(SCHED_RR)
                                     : static_cast<int>(r.rlim_cur);
}

// On Linux, PRIO_PROCESS with a thread id changes that thread alone, not the whole process.
bool SetNice(std::int64_t tid, int nice) {
  return setpriority(PRIO_PROCESS, static_cast<id_t>(tid), nice) == 0;
}

// Without a system bus (a container, a bare session) nothing is asked: no connection attempt,
// no waiting. Qt's bus needs the program's application object.
bool SystemBusPresent() {
  if (!QCoreApplication::instance()) return false;
  if (const char* a = std::getenv("DBUS_SYSTEM_BUS_ADDRESS"); a && *a) return true;
  std::error_code ec;
  return std::filesystem::exists("/run/dbus/system_bus_socket", ec) ||
         std::filesystem::exists("/var/run/dbus/system_bus_socket", ec);
}

bool RtkitProperty(const char* name, qlonglong& value) {
  QDBusMessage m = QDBusMessage::createMethodCall(kRtkitService, kRtkitPath,
                                                  "org.freedesktop.DBus.Properties", "Get");
  m << QString::fromLatin1(kRtkitService) << QString::fromLatin1(name);
  const QDBusMessage reply = QDBusConnection::systemBus().call(m, QDBus::Block, kDbusTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return false;
  bool ok = false;
  // Properties.Get wraps its result in a D-Bus variant, so it is unwrapped before the conversion.
  value = reply.arguments().first().value<QDBusVariant>().variant().toLongLong(&ok);
  return ok;
}

// The type inside level becomes part of the D-Bus signature: the realtime method takes an unsigned
// level, the nice method a signed one, so callers must pass exactly uint or int.
bool RtkitCall(const char* method, std::int64_t tid, const QVariant& level) {
  QDBusMessage m = QDBusMessage::createMethodCall(kRtkitService, kRtkitPath, kRtkitService, method);
  m << QVariant::fromValue(static_cast<qulonglong>(tid)) << level;
  const QDBusMessage reply = QDBusConnection::systemBus().call(m, QDBus::Block, kDbusTimeoutMs);
  return reply.type() == QDBusMessage::ReplyMessage;
}

bool RtkitRealtime(std::int64_t tid, int priority) {
  if (!SystemBusPresent()) return false;
  qlonglong max = 0, budget = 0;
  if (!RtkitProperty("MaxRealtimePriority", max) || max <= 0) return false;
  if (RtkitProperty("RTTimeUSecMax", budget) && budget > 0) {
    rlimit r{};
    getrlimit(RLIMIT_RTTIME, &r);
    // The smaller bound wins: a budget of 150000 gives 150000, one of 500000 gives 200000. The
    // limit covers the whole process and must be in place before the request below; a limit
    // already lower is kept.
    const rlim_t limit = std::min<rlim_t>(kRtTimeUs, static_cast<rlim_t>(budget));
    if (r.rlim_cur == RLIM_INFINITY || r.rlim_cur > limit) {
      r.rlim_cur = limit;
      if (r.rlim_max == RLIM_INFINITY || r.rlim_max > limit) r.rlim_max = limit;
      if (setrlimit(RLIMIT_RTTIME, &r) != 0) return false;
    }
  }
  const int granted = std::min(priority, static_cast<int>(max));
  return RtkitCall("MakeThreadRealtime", tid, QVariant::fromValue(static_cast<uint>(granted)));
}

bool RtkitNice(std::int64_t tid, int nice) {
  if (!SystemBusPresent()) return false;
  qlonglong min = 0;
  // The larger nice value is the weaker one: -11 against a minimum of -5 asks for -5. If the
  // property can't be read, the level goes out unchanged.
  if (RtkitProperty("MinNiceLevel", min)) nice = std::max(nice, static_cast<int>(min));
  if (nice >= 0) return false;
  return RtkitCall("MakeThreadHighPriority", tid, QVariant::fromValue(nice));
}

}  // namespace

PrioritySeam PrioritySeam::System() {
  return {&SetRealtime, &RtkitRealtime, &SetNice, &RtkitNice, &RealtimeLimit};
}

std::string RaisePriority(std::int64_t tid, const PrioritySeam& seam) {
  // Refused at our own priority, a lower one may still be within the limit we were given.
  if (seam.realtime(tid, kRealtimePriority)) return "realtime";
  const int limit = seam.realtimeLimit();
  // With a limit of 5, the refused 10 is followed by a try at 5; a limit of 10 or more would only
  // repeat a refused request or exceed it.
  if (limit > 0 && limit < kRealtimePriority && seam.realtime(tid, limit)) return "realtime";
  if (seam.rtkitRealtime(tid, kRealtimePriority)) return "realtime (RealtimeKit)";
  if (seam.nice(tid, kRaisedNice)) return "raised";
  if (seam.rtkitNice(tid, kRaisedNice)) return "raised (RealtimeKit)";
  return "normal";
}

// The kernel's thread id, which the scheduling calls and RealtimeKit expect, not a pthread_t.
std::int64_t ThisThreadId() {
  return static_cast<std::int64_t>(syscall(SYS_gettid));
}

}  // namespace platform::audio
