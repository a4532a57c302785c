// The reels: each tick redraws one reel; STOP stops it, and the last STOP ends the spin. The
// speeds and their menu items are one table.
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

const Form1::ReelSpeed Form1::Speeds[3] = {
    {&Form1::osoi, {850, 900, 950}},
    {&Form1::hutuu, {90, 95, 100}},
    {&Form1::hayai, {65, 60, 70}},
};

const Form1::ReelSpeed& Form1::StartingSpeed = Speeds[1];

void Form1::setIntervals(const ReelSpeed& speed)
{
    Timer1.setInterval(speed.intervals[0]);
    Timer2.setInterval(speed.intervals[1]);
    Timer3.setInterval(speed.intervals[2]);
}

// The chosen speed's item alone is checked, and the reels turn at its intervals from their next tick.
void Form1::setSpeed(platform::MenuItem Form1::*chosen)
{
    for (const ReelSpeed& speed : Speeds) {
        (this->*speed.item).setChecked(speed.item == chosen);
        if (speed.item == chosen)
            setIntervals(speed);
    }
}

void Form1::hayai_Click()
{
    setSpeed(&Form1::hayai);
}

void Form1::hutuu_Click()
{
    setSpeed(&Form1::hutuu);
}

void Form1::osoi_Click()
{
    setSpeed(&Form1::osoi);
}
