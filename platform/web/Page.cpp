#include "Page.h"

#include <emscripten.h>

#include <map>

// Every body hands over to RotamoPage, the page's script (page/script/), so that the calls stay
// one line each and the script can be read on its own. EM_JS keeps each call's C signature beside
// its JavaScript; an Emscripten JS library would hold the same bodies apart from their signatures.
EM_JS(int, js_newForm, (const char* caption, int width, int height),
      { return RotamoPage.newForm(UTF8ToString(caption), width, height); });
EM_JS(void, js_removeElement, (int id), { RotamoPage.removeElement(id); });
EM_JS(void, js_setFormBackground, (int id, int rgb), { RotamoPage.setFormBackground(id, rgb); });
EM_JS(void, js_setFormIcon, (int id, const unsigned char* bytes, int size),
      { RotamoPage.setFormIcon(id, HEAPU8.slice(bytes, bytes + size)); });
EM_JS(void, js_showForm, (int id), { RotamoPage.showForm(id); });
EM_JS(void, js_hideForm, (int id), { RotamoPage.hideForm(id); });
EM_JS(int, js_formShown, (int id), { return RotamoPage.formShown(id) ? 1 : 0; });
EM_JS(int, js_shownFormCount, (const char* caption), { return RotamoPage.shownFormCount(UTF8ToString(caption)); });
EM_JS(void, js_hideAllForms, (), { RotamoPage.hideAllForms(); });
EM_JS(int, js_newControl, (int formId, int kind), { return RotamoPage.newControl(formId, kind); });
EM_JS(void, js_placeControl, (int id, int left, int top, int width, int height),
      { RotamoPage.placeControl(id, left, top, width, height); });
EM_JS(void, js_setVisible, (int id, int visible), { RotamoPage.setVisible(id, visible != 0); });
EM_JS(void, js_setStacking, (int id, int order), { RotamoPage.setStacking(id, order); });
EM_JS(void, js_setText, (int id, const char* text), { RotamoPage.setText(id, UTF8ToString(text)); });
EM_JS(int, js_textLength, (int id), { return lengthBytesUTF8(RotamoPage.text(id)); });
EM_JS(void, js_copyText, (int id, char* out, int size), { stringToUTF8(RotamoPage.text(id), out, size); });
EM_JS(void, js_setFont, (int id, const char* families, double points, int bold, int italic),
      { RotamoPage.setFont(id, UTF8ToString(families), points, bold != 0, italic != 0); });
EM_JS(void, js_setColours, (int id, int fore, int back, int backIsSystem),
      { RotamoPage.setColours(id, fore, back, backIsSystem != 0); });
EM_JS(void, js_setAutoSize, (int id, int on), { RotamoPage.setAutoSize(id, on != 0); });
EM_JS(void, js_setEnabled, (int id, int on), { RotamoPage.setEnabled(id, on != 0); });
EM_JS(void, js_setReadOnly, (int id, int on), { RotamoPage.setReadOnly(id, on != 0); });
EM_JS(void, js_focus, (int formId, int id), { RotamoPage.focus(formId, id); });
EM_JS(int, js_hasFocus, (int id), { return RotamoPage.hasFocus(id) ? 1 : 0; });
EM_JS(void, js_setTabOrder, (int formId, const int* ids, int count),
      { RotamoPage.setTabOrder(formId, Array.from(HEAP32.subarray(ids >> 2, (ids >> 2) + count))); });
EM_JS(void, js_setAccessibleName, (int id, int key, const char* name),
      { RotamoPage.setAccessibleName(id, key, name ? UTF8ToString(name) : null); });
EM_JS(void, js_setAccessibleDescription, (int id, const char* text),
      { RotamoPage.setAccessibleDescription(id, UTF8ToString(text)); });
EM_JS(void, js_drawPixels, (int id, int key, const unsigned char* rgba, int width, int height), {
    RotamoPage.drawPixels(id, key, rgba ? new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4) : null,
                          width, height);
});
EM_JS(void, js_forgetPixels, (const int* keys, int count),
      { RotamoPage.forgetPixels(Array.from(new Int32Array(HEAP32.buffer, keys, count))); });
EM_JS(double, js_pixelRatio, (), { return RotamoPage.pixelRatio(); });
EM_JS(int, js_newMenu, (int formId, const char* caption), { return RotamoPage.newMenu(formId, UTF8ToString(caption)); });
EM_JS(int, js_newMenuItem, (int parentId, const char* caption, int kind),
      { return RotamoPage.newMenuItem(parentId, UTF8ToString(caption), kind); });
EM_JS(void, js_setMenuChecked, (int id, int checked), { RotamoPage.setMenuChecked(id, checked != 0); });
EM_JS(int, js_openMessageBox, (const char* title, const char* prompt, int yesNo),
      { return RotamoPage.openMessageBox(UTF8ToString(title), UTF8ToString(prompt), yesNo != 0); });
EM_JS(int, js_openColourChooser, (int rgb), { return RotamoPage.openColourChooser(rgb); });
EM_JS(void, js_showEnded, (), { RotamoPage.showEnded(); });
EM_JS(void, js_programFinished, (), { RotamoPage.programFinished(); });

namespace platform::page {

int newForm(const std::string& caption, int widthPx, int heightPx)
{
    return js_newForm(caption.c_str(), widthPx, heightPx);
}
void removeElement(int id) { js_removeElement(id); }
void setFormBackground(int formId, std::uint32_t rgb) { js_setFormBackground(formId, int(rgb)); }
void setFormIcon(int formId, const unsigned char* bytes, int size) { js_setFormIcon(formId, bytes, size); }
void showForm(int formId) { js_showForm(formId); }
void hideForm(int formId) { js_hideForm(formId); }
bool formShown(int formId) { return js_formShown(formId) != 0; }
int shownFormCount(const std::string& caption) { return js_shownFormCount(caption.c_str()); }
void hideAllForms() { js_hideAllForms(); }

int newControl(int formId, Kind kind) { return js_newControl(formId, int(kind)); }
void placeControl(int id, int left, int top, int width, int height) { js_placeControl(id, left, top, width, height); }
void setVisible(int id, bool visible) { js_setVisible(id, visible); }
void setStacking(int id, int order) { js_setStacking(id, order); }
void setText(int id, const std::string& text) { js_setText(id, text.c_str()); }

std::string text(int id)
{
    std::string result(std::size_t(js_textLength(id)) + 1, '\0');
    js_copyText(id, result.data(), int(result.size()));
    result.pop_back();
    return result;
}

void setFont(int id, const std::string& families, double points, bool bold, bool italic)
{
    js_setFont(id, families.c_str(), points, bold, italic);
}
void setColours(int id, int foreRgb, int backRgb, bool backIsSystem)
{
    js_setColours(id, foreRgb, backRgb, backIsSystem);
}
void setAutoSize(int id, bool autoSize) { js_setAutoSize(id, autoSize); }
void setEnabled(int id, bool enabled) { js_setEnabled(id, enabled); }
void setReadOnly(int id, bool readOnly) { js_setReadOnly(id, readOnly); }
void focus(int formId, int id) { js_focus(formId, id); }
bool hasFocus(int id) { return js_hasFocus(id) != 0; }
void setTabOrder(int formId, const std::vector<int>& ids) { js_setTabOrder(formId, ids.data(), int(ids.size())); }
// Each different name crosses to the page once, under a number.
void setAccessibleName(int id, const std::string& name)
{
    static std::map<std::string, int> keys;
    const auto [found, isNew] = keys.try_emplace(name, int(keys.size()));
    js_setAccessibleName(id, found->second, isNew ? name.c_str() : nullptr);
}
void setAccessibleDescription(int id, const std::string& text) { js_setAccessibleDescription(id, text.c_str()); }
void drawPixels(int id, int key, const std::uint8_t* rgba, int width, int height)
{
    js_drawPixels(id, key, rgba, width, height);
}

void forgetPixels(const std::vector<int>& keys) { js_forgetPixels(keys.data(), int(keys.size())); }
double pixelRatio() { return js_pixelRatio(); }

int newMenu(int formId, const std::string& caption) { return js_newMenu(formId, caption.c_str()); }
int newMenuItem(int parentId, const std::string& caption, MenuKind kind)
{
    return js_newMenuItem(parentId, caption.c_str(), int(kind));
}
void setMenuChecked(int id, bool checked) { js_setMenuChecked(id, checked); }

int openMessageBox(const std::string& title, const std::string& prompt, bool yesNo)
{
    return js_openMessageBox(title.c_str(), prompt.c_str(), yesNo);
}
int openColourChooser(std::uint32_t initialRgb) { return js_openColourChooser(int(initialRgb)); }

void showEnded() { js_showEnded(); }
void programFinished() { js_programFinished(); }

} // namespace platform::page
