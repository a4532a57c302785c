// The web backend's one loop: what the user did comes in the order it was done, ticks go on beneath
// a real box in the page, the box's answer comes back to the caller, a tick may open a box itself,
// and after a stall the ticks do not come in a burst.
#include "Application.h"
#include "CommandButton.h"
#include "Dialogs.h"
#include "Form.h"
#include "Timer.h"

#include "Doctest.h"
#include <emscripten.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Presses a button of the open box later, as a person would: through the page, never the program.
EM_JS(void, pressBoxButtonLater, (int index, int milliseconds), {
    setTimeout(function () {
        const buttons = document.querySelectorAll('dialog[open] .buttons button');
        if (buttons[index])
            buttons[index].click();
    }, milliseconds);
});
EM_JS(int, openBoxes, (), { return document.querySelectorAll('dialog[open]').length; });

// Clicks the page's buttons of these captions ('|' between them) one after another, all in one go,
// as quick hands would between two turns of the program.
EM_JS(void, clickInOneGo, (const char* captions), {
    const buttons = Array.from(document.querySelectorAll('button'));
    for (const caption of UTF8ToString(captions).split('|')) {
        const button = buttons.find(function (b) { return b.textContent === caption; });
        if (button)
            button.click();
    }
});

class Window : public platform::Form {
public:
    Window() : platform::Form("loop", 1500, 1500) {}
};

} // namespace

TEST_CASE("clicks made before the program's next turn are handled in the order they were made")
{
    constexpr int Buttons = 3;
    constexpr int ButtonTwips = 600;
    Window window;
    std::vector<std::unique_ptr<platform::CommandButton>> buttons;
    std::string handled;
    for (int i = 0; i < Buttons; ++i) {
        auto button = std::make_unique<platform::CommandButton>(window);
        const std::string caption = std::to_string(i + 1);
        button->setCaption(caption);
        button->place({ButtonTwips * i, 0, ButtonTwips, ButtonTwips});
        button->setClickHandler([&handled, caption] { handled += caption; });
        buttons.push_back(std::move(button));
    }
    window.Show();
    const std::string clicked = "1231";
    clickInOneGo("1|2|3|1");
    for (int waited = 0; waited < 3000 && handled.size() < clicked.size(); waited += 10)
        platform::processEventsFor(10);
    CHECK(handled == clicked);
}

TEST_CASE("ticks go on beneath a Yes/No box, and its answer comes back to the caller")
{
    Window window;
    window.Show();
    platform::Timer timer(window);
    int ticks = 0;
    timer.setTickHandler([&ticks] { ++ticks; });
    timer.setInterval(20);
    timer.setEnabled(true);
    pressBoxButtonLater(1, 400);
    const int answer = platform::messageBox(window, "続けますか？", platform::ButtonsYesNo, "確認");
    CHECK(answer == platform::AnswerNo);
    CHECK(ticks >= 5);
    CHECK(openBoxes() == 0);
    pressBoxButtonLater(0, 100);
    CHECK(platform::messageBox(window, "もう一度", platform::ButtonsYesNo, "確認") == platform::AnswerYes);
}

TEST_CASE("a tick may open a box; the other timers tick while it is open")
{
    Window window;
    window.Show();
    platform::Timer opener(window);
    platform::Timer beat(window);
    int answer = 0;
    int beats = 0;
    int beatsWhileOpen = 0;
    opener.setTickHandler([&] {
        opener.setEnabled(false);
        pressBoxButtonLater(0, 300);
        const int before = beats;
        answer = platform::messageBox(window, "tick", platform::ButtonsOk);
        beatsWhileOpen = beats - before;
    });
    beat.setTickHandler([&beats] { ++beats; });
    opener.setInterval(30);
    beat.setInterval(20);
    opener.setEnabled(true);
    beat.setEnabled(true);
    for (int waited = 0; waited < 3000 && answer == 0; waited += 50)
        platform::processEventsFor(50);
    CHECK(answer == platform::AnswerOk);
    CHECK(beatsWhileOpen >= 5);
}

// A hidden tab gets its timers slowed to a second or more; the page then comes back like this.
TEST_CASE("after a stall the beat starts again from now: one tick, not a burst")
{
    Window window;
    platform::Timer timer(window);
    int ticks = 0;
    bool stalled = false;
    timer.setTickHandler([&] {
        ++ticks;
        if (stalled)
            return;
        stalled = true;
        const double until = emscripten_get_now() + 500;
        while (emscripten_get_now() < until) {
        }
    });
    timer.setInterval(20);
    timer.setEnabled(true);
    for (int waited = 0; waited < 2000 && !stalled; waited += 10)
        platform::processEventsFor(10);
    REQUIRE(stalled);
    const int afterStall = ticks;
    platform::processEventsFor(100);
    // Twenty-five ticks were missed in the stall; at most the hundred milliseconds' worth follow.
    CHECK(ticks - afterStall <= 6);
    CHECK(ticks - afterStall >= 1);
}
