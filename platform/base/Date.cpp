#include "platform/base/Date.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {
namespace {

constexpr double kDay = 86400.0;
const std::int64_t kEpochJulian = QDate(1904, 1, 1).toJulianDay();

std::function<double()>& nowSource() {
  static std::function<double()> f;
  return f;
}

struct Parts {
  QDate date;
  int secs;  // of the day
};

// About 30 million years either way: far beyond any real date, well inside int64 days.
constexpr double kMaxSeconds = 1.0e15;

Parts split(double total) {
  // Dates come from files; garbage must not overflow the conversions below.
  if (!std::isfinite(total)) total = 0;
  total = std::clamp(total, -kMaxSeconds, kMaxSeconds);
  double days = std::floor(total / kDay);
  auto secs = static_cast<int>(std::floor(total - days * kDay));
  if (secs >= 86400) {
    secs -= 86400;
    days += 1;
  }
  return {QDate::fromJulianDay(kEpochJulian + static_cast<std::int64_t>(days)), secs};
}

double fromQDate(const QDate& d, int secs) {
  return static_cast<double>(d.toJulianDay() - kEpochJulian) * kDay + secs;
}

// The short date form of a locale. The C locale's own is "26 Dec 2026", too wide for the
// date lists and columns; its short numeric date, as the C library writes it, is "12/26/26".
QString shortFormat(const QLocale& loc) {
  if (loc.language() == QLocale::C) return QStringLiteral("MM/dd/yy");
  return loc.dateFormat(QLocale::ShortFormat);
}

}  // namespace

Date::Date(int year, int month, int day, int hour, int minute, int second)
    : seconds_(fromQDate(QDate(year, month, day), hour * 3600 + minute * 60 + second)) {}

Date Date::Now() {
  if (nowSource()) return FromTotalSeconds(nowSource()());
  QDateTime now = QDateTime::currentDateTime();  // local time
  QTime t = now.time();
  Date d;
  d.seconds_ = fromQDate(now.date(), t.hour() * 3600 + t.minute() * 60 + t.second());
  return d;
}

Date Date::FromTotalSeconds(double seconds) {
  Date d;
  d.seconds_ = seconds;
  return d;
}

int Date::Year() const {
  return split(seconds_).date.year();
}
int Date::Month() const {
  return split(seconds_).date.month();
}
int Date::Day() const {
  return split(seconds_).date.day();
}
int Date::Hour() const {
  return split(seconds_).secs / 3600;
}
int Date::Minute() const {
  return split(seconds_).secs / 60 % 60;
}
int Date::Second() const {
  return split(seconds_).secs % 60;
}

std::string Date::ShortDate() const {
  QLocale loc = QLocale();
  return loc.toString(split(seconds_).date, shortFormat(loc)).toStdString();
}

std::optional<Date> Date::ParseShortDate(const std::string& text) {
  QLocale loc = QLocale();
  QString fmt = shortFormat(loc);
  QDate d = loc.toDate(QString::fromStdString(text), fmt);
  if (!d.isValid()) return std::nullopt;
  // A two-digit year parses into the 1900s; our dates are this century's.
  if (!fmt.contains(QStringLiteral("yyyy")) && d.year() < 1950) d = d.addYears(100);
  Date r;
  r.seconds_ = fromQDate(d, 0);
  return r;
}

void SetNowSource(std::function<double()> source) {
  nowSource() = std::move(source);
}

}  // namespace platform
