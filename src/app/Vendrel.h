#pragma once

#include "ui/window/FrameVendrel.h"

namespace vendrel::app {

/// The running editor: its main window, shown where it was left.
class Vendrel {
public:
    Vendrel();

    /// Starts the editor behind its splash window and runs it until the user leaves.
    static int main(int argc, char** argv);

private:
    ui::FrameVendrel m_frame;
};

} // namespace vendrel::app
