#pragma once
// Development figures for tools/framecost.sh (--frame-stats): when the first frame reached the screen,
// counted from the process's start as the kernel records it (so the dynamic loader is included), and
// once a second how many frames were presented and how much CPU all of the process's threads used.
#include <cstdint>

class FrameStats {
public:
    FrameStats();

    // Call after each loop step, telling whether the step drew and presented a frame.
    void Step(bool presented);

    // Milliseconds from the process's start to now; -1 when the kernel's start time cannot be read.
    static double MsSinceProcessStart();
    // User and system CPU of all threads of the process so far, in milliseconds.
    static double ProcessCpuMs();

private:
    bool firstLogged_ = false;
    double periodStartMs_ = 0;
    double periodStartCpuMs_ = 0;
    int presented_ = 0;
    int steps_ = 0;
    std::uint64_t totalPresented_ = 0;
};
