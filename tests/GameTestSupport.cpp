#include "GameTestSupport.h"

#include "Form.h"
#include "Form1.h"
#include "ProgramEnd.h"

#include <stdexcept>

namespace testing {

ScriptedDialogs::ScriptedDialogs()
{
    platform::setDialogResponder(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    platform::setDialogResponder(nullptr);
}

int ScriptedDialogs::answerMessageBox(const platform::MessageBoxRequest& request)
{
    boxes.push_back(request);
    if (!answers.empty()) {
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    if (fallback)
        return fallback(request);
    throw std::logic_error("unexpected message box: " + request.prompt);
}

std::optional<platform::Colour> ScriptedDialogs::answerColourChooser(platform::Colour initial)
{
    chooserInitials.push_back(initial);
    if (colours.empty())
        throw std::logic_error("unexpected colour chooser");
    const auto colour = colours.front();
    colours.pop_front();
    return colour;
}

ScriptedRandom::ScriptedRandom(std::vector<float> values) : draws(std::move(values))
{
    platform::setRandomSource(this);
}

ScriptedRandom::~ScriptedRandom()
{
    platform::setRandomSource(nullptr);
}

float ScriptedRandom::draw()
{
    const float value = draws.at(next % draws.size());
    ++next;
    return value;
}

HeardWords::HeardWords()
{
    platform::setAnnouncementListener([this](const platform::Form&, const std::string& words) { words_.push_back(words); });
}

HeardWords::~HeardWords()
{
    platform::setAnnouncementListener({});
}

std::vector<std::string> HeardWords::take()
{
    std::vector<std::string> told;
    told.swap(words_);
    return told;
}

EndRecorder::EndRecorder()
{
    platform::setProgramEnder([this] { ++count; });
}

EndRecorder::~EndRecorder()
{
    platform::setProgramEnder({});
}

void bet(Form1& game, int coins)
{
    for (int i = 0; i < coins; ++i)
        game.Command5.click();
}

void stopAllReels(Form1& game)
{
    game.Command2.click();
    game.Command3.click();
    game.Command4.click();
}

void playStartUpWin(Form1& game)
{
    bet(game, 3);
    game.Command1.click();
    stopAllReels(game);
}

void tickReel(Form1& game, int reel, int ticks)
{
    platform::Timer* timers[3] = {&game.Timer1, &game.Timer2, &game.Timer3};
    for (int i = 0; i < ticks; ++i)
        timers[reel - 1]->tick();
}

const std::array<platform::Image, 3>& reelCells(const Form1& game, int reel)
{
    return reel == 1 ? game.Image1 : reel == 2 ? game.Image3 : game.Image4;
}

std::array<platform::Image, 3>& reelCells(Form1& game, int reel)
{
    return reel == 1 ? game.Image1 : reel == 2 ? game.Image3 : game.Image4;
}

platform::Image& cellAt(Form1& game, int row, int reel)
{
    return reelCells(game, reel)[std::size_t(IndexOfRow[reel - 1][row])];
}

int symbolOf(const Form1& game, int reel, int index)
{
    const platform::Picture* shown = reelCells(game, reel)[std::size_t(index)].picture();
    for (int s = 0; s < 4; ++s)
        if (game.Image2[s].picture() == shown)
            return s;
    return -1;
}

void layGrid(Form1& game, const std::string& digits)
{
    for (int i = 0; i < 9; ++i)
        cellAt(game, i / 3, i % 3 + 1).setPicture(game.Image2[std::size_t(digits[std::size_t(i)] - '0')].picture());
}

std::vector<std::vector<int>> grid(const Form1& game)
{
    std::vector<std::vector<int>> symbols(3, std::vector<int>(3));
    for (int reel = 0; reel < 3; ++reel)
        for (int row = 0; row < 3; ++row)
            symbols[row][reel] = symbolOf(game, reel + 1, IndexOfRow[reel][row]);
    return symbols;
}

std::string litLamps(const Form1& game)
{
    std::string lit;
    for (const platform::Shape& lamp : game.Shape1)
        lit += lamp.Visible() ? '1' : '0';
    return lit;
}

} // namespace testing
