#pragma once
// Facts about the running process that only the operating system knows.
#include <string>

namespace stagor {

class Process {
 public:
  /// The most resident memory the process has used, in MiB.
  static double PeakResidentMb();
  /// The resident memory now, in MiB.
  static double ResidentMb();
  /// The machine's memory, in MiB (0 when unknown).
  static double SystemMemoryMb();
  /// The folder that holds the running program.
  static std::string ProgramFolder();
  static void SleepSeconds(double seconds);
  /// Seconds on a steady clock, for measuring work.
  static double SteadySeconds();
};

}  // namespace stagor
