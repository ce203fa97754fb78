/*
 * Reads memory figures and the program's path from Linux's /proc and sysconf, and wraps the
 * standard sleep and steady clock.
 */
#include "engine/platform/process.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace stagor {

namespace {
// The number after the field name is in kB; stod skips the blanks and stops at the unit, so
// "VmRSS: 2048 kB" gives 2.0.
double StatusMb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::stod(line.substr(field.size())) / 1024.0;
  return 0;
}
}  // namespace

double Process::PeakResidentMb() { return StatusMb("VmHWM:"); }
double Process::ResidentMb() { return StatusMb("VmRSS:"); }

double Process::SystemMemoryMb() {
  long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGE_SIZE);
  return pages > 0 && size > 0 ? double(pages) * double(size) / (1024.0 * 1024.0) : 0;
}

std::string Process::ProgramFolder() {
  std::error_code error;
  auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(".") : self.parent_path().string();
}

void Process::SleepSeconds(double seconds) {
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// The clock's starting point is arbitrary, so only the difference between two calls means
// anything.
double Process::SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace stagor
