// The message boxes and the colour chooser, as modal dialogs of the page. The loop runs on
// beneath them, so ticks go on, and the answer comes back to the handler that asked.
#include "Backend.h"
#include "MessageLoop.h"
#include "Page.h"
#include "SystemColours.h"

#include <limits>

namespace platform {
namespace {

constexpr int NoAnswer = 0;
constexpr int Cancelled = -1;

// Until the box's answer is in the queue; after the program has ended, nothing is answered.
int answerOf(int boxId)
{
    int answer = NoAnswer;
    listen(boxId, [&answer](int value) { answer = value; });
    runLoopUntil([&answer] { return answer != NoAnswer; }, std::numeric_limits<double>::infinity());
    forget(boxId);
    return answer;
}

Colour fromRgb(int value)
{
    return rgb(value >> 16 & 0xFF, value >> 8 & 0xFF, value & 0xFF);
}

} // namespace

namespace backend {

int showMessageBox(const MessageBoxRequest& request)
{
    const int answer = answerOf(page::openMessageBox(request.title.c_str(), request.prompt.c_str(), request.asksYesOrNo()));
    return answerOfClosedBox(answer == AnswerYes, answer == AnswerNo);
}

std::optional<Colour> showColourChooser(const Form&, Colour initial)
{
    const int answer = answerOf(page::openColourChooser(rgbOf(initial)));
    if (answer == NoAnswer || answer == Cancelled)
        return std::nullopt;
    // The page answers 0x1RRGGBB, so that black is an answer too.
    return fromRgb(answer & 0xFFFFFF);
}

} // namespace backend
} // namespace platform
