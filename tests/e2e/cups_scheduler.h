// A CUPS scheduler of the test's own: its configuration, spool, state, logs
// and socket in a temporary directory, each queue's device a file there. The
// machine's own scheduler, if any, is never asked.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace kuplo::e2e {

class CupsScheduler {
 public:
  // Starts cupsd and waits until it answers.
  CupsScheduler();
  // Stops that cupsd (its own process id) and removes the directory.
  ~CupsScheduler();
  CupsScheduler(const CupsScheduler&) = delete;
  CupsScheduler& operator=(const CupsScheduler&) = delete;

  // Why the scheduler does not run (not root, no cupsd, it ended at once);
  // empty when it runs.
  const std::string& trouble() const { return trouble_; }
  // For CUPS_SERVER.
  std::string server() const { return dir_ + "/cups.sock"; }

  // `command` (lpadmin, lpstat ...) run by the shell against this scheduler;
  // its output, nullopt when it failed.
  std::optional<std::string> tool(const std::string& command) const;
  // A queue whose device is the file out/NAME: `model` is "raw" or a driver
  // that lpinfo -m lists; `more` adds lpadmin arguments.
  bool addQueue(const std::string& name, const std::string& model, const std::string& more = "") const;
  // The ids of `queue`'s completed jobs, once there are `count`; empty when
  // the deadline passes first.
  std::vector<int> completedJobs(const std::string& queue, std::size_t count, int timeoutMs = 30000) const;
  // The document of job `id` as the scheduler spooled it.
  std::string spooledDocument(int id) const;
  // What the queue's device got (the file out/NAME).
  std::string deviceOutput(const std::string& queue) const;
  std::string file(const std::string& name) const { return dir_ + "/" + name; }

 private:
  bool start();

  std::string dir_, trouble_;
  pid_t pid_ = -1;
};

}  // namespace kuplo::e2e
