// ButtonsPressed: lets animations that run in sequence stop early.
#pragma once

// True when the left or the right mouse button is down now and was pressed
// since the previous query.
bool ButtonsPressed();
