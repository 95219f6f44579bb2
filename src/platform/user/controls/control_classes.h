// The system classes of the standard controls: "Button", "Static", "Edit",
// "ListBox", "ComboBox", "ComboLBox" and "ScrollBar". Registered as global
// classes at platform start-up (and again after the window system has been
// reset); registering twice does nothing.
#pragma once

namespace win {

// Also installs the handler that turns dropped files into WM_DROPFILES.
void RegisterControlClasses();

}  // namespace win
