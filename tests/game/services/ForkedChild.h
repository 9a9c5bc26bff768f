#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace services_test {

// A second process forked from the test, as another copy of the game or a backup tool would be:
// it runs `body` and ends with its answer. Parent and child pass each other small numbers
// through two pipes. Whatever still runs when the object goes is killed.
class ForkedChild {
public:
    explicit ForkedChild(const std::function<int(ForkedChild&)>& body) {
        // A child forked while another thread holds a lock (the allocator's, say) waits for it
        // for ever: the test fails at once instead.
        const auto threads = std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                                           std::filesystem::directory_iterator());
        if (threads != 1) {
            ADD_FAILURE() << "forking from a process with " << threads << " threads";
            return;
        }
        if (::pipe(toParent_) != 0 || ::pipe(toChild_) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(toParent_[0]);
            ::close(toChild_[1]);
            // _exit: the child must not run the test program's exit handlers a second time.
            ::_exit(body(*this));
        }
        ::close(toParent_[1]);
        ::close(toChild_[0]);
    }
    ~ForkedChild() {
        kill();
        wait();
        ::close(toParent_[0]);
        ::close(toChild_[1]);
    }
    ForkedChild(const ForkedChild&) = delete;
    ForkedChild& operator=(const ForkedChild&) = delete;

    bool started() const { return pid_ > 0; }

    // In the child.
    void send(int value) { [[maybe_unused]] auto n = ::write(toParent_[1], &value, sizeof value); }
    int receiveFromParent() { return readFrom(toChild_[0]); }

    // In the parent. receive answers -1 once the child is gone and has nothing more to say.
    int receive() { return readFrom(toParent_[0]); }
    void tell(int value) { [[maybe_unused]] auto n = ::write(toChild_[1], &value, sizeof value); }
    void kill() {
        if (pid_ > 0 && status_ < 0)
            ::kill(pid_, SIGKILL);
    }
    // The child's answer, or 128 + the signal that ended it.
    int wait() {
        if (pid_ <= 0 || status_ >= 0)
            return status_;
        int status = 0;
        ::waitpid(pid_, &status, 0);
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return status_;
    }

private:
    static int readFrom(int fd) {
        int value = 0;
        return ::read(fd, &value, sizeof value) == sizeof value ? value : -1;
    }

    int toParent_[2] = {-1, -1};
    int toChild_[2] = {-1, -1};
    pid_t pid_ = -1;
    int status_ = -1;
};

} // namespace services_test
