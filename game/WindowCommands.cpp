// The menu commands that stand apart from the game: colour, version, end and the how-to-play window.
#include "Form1.h"

#include "Dialogs.h"
#include "Form2.h"
#include "ProgramEnd.h"

void Form1::color_Click()
{
    CommonDialog1.ShowColor();
    setBackColor(CommonDialog1.Color());
}

void Form1::version_Click()
{
    platform::messageBox(*this, "スロットマシーン、 by velko2", platform::ButtonsOk);
}

void Form1::fend_Click()
{
    platform::endProgram();
}

void Form1::gamehelp_Click()
{
    if (!form2_)
        form2_ = std::make_unique<Form2>();
    form2_->Show();
}
