#include "Page.h"

#include <emscripten.h>

#include <map>

// Every body hands over to RotamoPage, the page's script (page/script/), so that the calls stay
// one line each and the script can be read on its own. EM_JS keeps each call's C signature beside
// its JavaScript, and its name is the JavaScript function's as well.
namespace platform::page {

EM_JS(int, newForm, (const char* caption, int width, int height),
      { return RotamoPage.newForm(UTF8ToString(caption), width, height); });
EM_JS(void, removeElement, (int id), { RotamoPage.removeElement(id); });
EM_JS(void, setFormBackground, (int id, std::uint32_t rgb), { RotamoPage.setFormBackground(id, rgb); });
EM_JS(void, setFormIcon, (int id, const unsigned char* bytes, int size),
      { RotamoPage.setFormIcon(id, HEAPU8.slice(bytes, bytes + size)); });
EM_JS(void, showForm, (int id), { RotamoPage.showForm(id); });
EM_JS(void, hideForm, (int id), { RotamoPage.hideForm(id); });
EM_JS(bool, formShown, (int id), { return RotamoPage.formShown(id); });
EM_JS(int, shownFormCount, (const char* caption), { return RotamoPage.shownFormCount(UTF8ToString(caption)); });
EM_JS(void, hideAllForms, (), { RotamoPage.hideAllForms(); });

EM_JS(int, newControl, (int formId, Kind kind), { return RotamoPage.newControl(formId, kind); });
EM_JS(void, placeControl, (int id, int left, int top, int width, int height),
      { RotamoPage.placeControl(id, left, top, width, height); });
EM_JS(void, setVisible, (int id, bool visible), { RotamoPage.setVisible(id, visible != 0); });
EM_JS(void, setStacking, (int id, int order), { RotamoPage.setStacking(id, order); });
EM_JS(void, setText, (int id, const char* text), { RotamoPage.setText(id, UTF8ToString(text)); });
EM_JS(void, setFont, (int id, const char* families, double points, bool bold, bool italic),
      { RotamoPage.setFont(id, UTF8ToString(families), points, bold != 0, italic != 0); });
EM_JS(void, setColours, (int id, int fore, int back, bool backIsSystem),
      { RotamoPage.setColours(id, fore, back, backIsSystem != 0); });
EM_JS(void, setAutoSize, (int id, bool on), { RotamoPage.setAutoSize(id, on != 0); });
EM_JS(void, setEnabled, (int id, bool on), { RotamoPage.setEnabled(id, on != 0); });
EM_JS(void, setReadOnly, (int id, bool on), { RotamoPage.setReadOnly(id, on != 0); });
EM_JS(void, focusControl, (int formId, int id), { RotamoPage.focus(formId, id); });
EM_JS(bool, hasFocus, (int id), { return RotamoPage.hasFocus(id); });
EM_JS(void, setAccessibleDescription, (int id, const char* text),
      { RotamoPage.setAccessibleDescription(id, UTF8ToString(text)); });
EM_JS(void, announce, (const char* words), { RotamoPage.announce(UTF8ToString(words)); });
EM_JS(void, drawPixels, (int id, int key, const std::uint8_t* rgba, int width, int height), {
    RotamoPage.drawPixels(id, key, rgba ? new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4) : null,
                          width, height);
});
EM_JS(double, pixelRatio, (), { return RotamoPage.pixelRatio(); });

EM_JS(int, newMenu, (int formId, const char* caption), { return RotamoPage.newMenu(formId, UTF8ToString(caption)); });
EM_JS(int, newMenuItem, (int parentId, const char* caption, MenuKind kind),
      { return RotamoPage.newMenuItem(parentId, UTF8ToString(caption), kind); });
EM_JS(void, setMenuChecked, (int id, bool checked), { RotamoPage.setMenuChecked(id, checked != 0); });
EM_JS(int, openMessageBox, (const char* title, const char* prompt, bool yesNo),
      { return RotamoPage.openMessageBox(UTF8ToString(title), UTF8ToString(prompt), yesNo != 0); });
EM_JS(int, openColourChooser, (std::uint32_t rgb), { return RotamoPage.openColourChooser(rgb); });
EM_JS(void, showEnded, (), { RotamoPage.showEnded(); });
EM_JS(void, programFinished, (), { RotamoPage.programFinished(); });

// What the calls below hand over once they have done their part.
EM_JS(int, js_textLength, (int id), { return lengthBytesUTF8(RotamoPage.text(id)); });
EM_JS(void, js_copyText, (int id, char* out, int size), { stringToUTF8(RotamoPage.text(id), out, size); });
EM_JS(void, js_setTabOrder, (int formId, const int* ids, int count),
      { RotamoPage.setTabOrder(formId, Array.from(HEAP32.subarray(ids >> 2, (ids >> 2) + count))); });
EM_JS(void, js_setAccessibleName, (int id, int key, const char* name),
      { RotamoPage.setAccessibleName(id, key, name ? UTF8ToString(name) : null); });
EM_JS(void, js_forgetPixels, (const int* keys, int count),
      { RotamoPage.forgetPixels(Array.from(new Int32Array(HEAP32.buffer, keys, count))); });

std::string text(int id)
{
    std::string result(std::size_t(js_textLength(id)) + 1, '\0');
    js_copyText(id, result.data(), int(result.size()));
    result.pop_back();
    return result;
}

void setTabOrder(int formId, const std::vector<int>& ids) { js_setTabOrder(formId, ids.data(), int(ids.size())); }

void setAccessibleName(int id, const std::string& name)
{
    static std::map<std::string, int> keys;
    const auto [found, isNew] = keys.try_emplace(name, int(keys.size()));
    js_setAccessibleName(id, found->second, isNew ? name.c_str() : nullptr);
}

void forgetPixels(const std::vector<int>& keys) { js_forgetPixels(keys.data(), int(keys.size())); }

} // namespace platform::page
