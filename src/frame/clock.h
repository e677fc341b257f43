// The frame clock, by which all motion and counting advance. It never stops, not even while the game is paused.
#pragma once

namespace zelkor {

extern double g_time;        // ms since the application started
extern double g_msPerFrame;  // since the frame before, with hitches cut short
extern double g_msPerFrameAvg;

void resetClock();
void advanceClock(double frameTime);

}  // namespace zelkor
