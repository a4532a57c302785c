// The reels: each tick redraws one reel; STOP stops it, and the last STOP ends the spin.
#include "Form1.h"

void Form1::tickReel(std::array<platform::Image, 3>& cells, std::int16_t& position)
{
    int p = position;
    for (int k = 0; k <= 2; ++k) {
        cells[k].setPicture(Image2[p].picture());
        p = p + 1;
        if (p == 4)
            p = 0;
    }
    position = std::int16_t(p);
}

void Form1::Timer1_Timer()
{
    tickReel(Image1, pos1);
}

void Form1::Timer2_Timer()
{
    tickReel(Image3, pos2);
}

void Form1::Timer3_Timer()
{
    tickReel(Image4, pos3);
}

void Form1::stopReel(platform::Timer& timer, platform::CommandButton& stopButton)
{
    timer.setEnabled(false);
    if (!Timer1.Enabled() && !Timer2.Enabled() && !Timer3.Enabled()) {
        JudgeLines();
        Label2.setVisible(true);
        spinning = false;
        Command5.setEnabled(coinBalance() != 0);
    }
    stopButton.setEnabled(false);
}

void Form1::Command2_Click()
{
    stopReel(Timer1, Command2);
}

void Form1::Command3_Click()
{
    stopReel(Timer2, Command3);
}

void Form1::Command4_Click()
{
    stopReel(Timer3, Command4);
}

void Form1::setSpeed(platform::MenuItem& chosen, int interval1, int interval2, int interval3)
{
    for (platform::MenuItem* item : {&osoi, &hutuu, &hayai})
        item->setChecked(item == &chosen);
    Timer1.setInterval(interval1);
    Timer2.setInterval(interval2);
    Timer3.setInterval(interval3);
}

void Form1::hayai_Click()
{
    setSpeed(hayai, 65, 60, 70);
}

void Form1::hutuu_Click()
{
    setSpeed(hutuu, 90, 95, 100);
}

void Form1::osoi_Click()
{
    setSpeed(osoi, 850, 900, 950);
}
