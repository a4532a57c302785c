// The game's words for a screen reader: the page's one polite status region, each announcement a
// line of its own put in place of the last, so that the same words again are news again. Added
// once the page has drawn what the same turn of the loop showed, after the focus has moved.
#include "Form.h"

#include <emscripten.h>

EM_JS(void, js_announce, (const char* text), {
    const words = UTF8ToString(text);
    let region = document.querySelector('.announcements[role="status"]');
    if (!region) {
        region = document.createElement('div');
        region.className = 'announcements';
        region.setAttribute('role', 'status');
        region.setAttribute('aria-live', 'polite');
        Object.assign(region.style, {
            position : 'absolute', width : '1px', height : '1px', overflow : 'hidden', whiteSpace : 'nowrap',
            clipPath : 'inset(50%)', margin : '-1px', padding : '0', border : '0'
        });
        document.body.appendChild(region);
    }
    setTimeout(function() {
        const line = document.createElement('div');
        line.textContent = words;
        region.replaceChildren(line);
    }, 0);
});

namespace platform {

void Form::tellScreenReader(const std::string& words)
{
    js_announce(words.c_str());
}

} // namespace platform
