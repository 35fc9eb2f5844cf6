#pragma once
// Dates as total seconds since 1904-01-01 00:00 local time; 0 stands for no date.

#include <functional>
#include <optional>
#include <string>

namespace platform {

class Date {
 public:
  Date() = default;  // 1904-01-01 00:00:00
  Date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static Date Now();
  static Date FromTotalSeconds(double seconds);

  double TotalSeconds() const { return seconds_; }
  void SetTotalSeconds(double seconds) { seconds_ = seconds; }
  int Year() const;
  int Month() const;  // 1..12
  int Day() const;    // 1..31
  int Hour() const;
  int Minute() const;
  int Second() const;

  // The short date text of the system locale.
  std::string ShortDate() const;
  // A short date text back to the start of that day; nothing when it does not parse.
  static std::optional<Date> ParseShortDate(const std::string& text);

 private:
  double seconds_ = 0;
};

// Tests fix "now" (total seconds); an empty function restores the system clock.
void SetNowSource(std::function<double()> source);

}  // namespace platform
