// The calls from the program into the page's script (page/script/), which makes and changes the
// elements. The page calls back only for the loop's turns: what the user does waits in its queue
// (MessageLoop.h).
//
// Most calls are the page's own functions, declared here and defined in Page.cpp by their
// JavaScript (EM_JS, which gives them C linkage); a few do some work of their own first.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "a backend's headers are the forms layer's own: the game includes only the headers in platform/"
#endif

#include <cstdint>
#include <string>
#include <vector>

namespace platform::page {

enum class Kind { Button = 0, Label = 1, Cell = 2, Lamp = 3, TextBox = 4 };
enum class MenuKind { Command = 0, Submenu = 1, Separator = 2 };

extern "C" {

int newForm(const char* caption, int widthPx, int heightPx);
void removeElement(int id);
void setFormBackground(int formId, std::uint32_t rgb);
void setFormIcon(int formId, const unsigned char* bytes, int size);
void showForm(int formId);
void hideForm(int formId);
bool formShown(int formId);
int shownFormCount(const char* caption);
void hideAllForms();

int newControl(int formId, Kind kind);
void placeControl(int id, int left, int top, int width, int height);
void setVisible(int id, bool visible);
void setStacking(int id, int order);
void setText(int id, const char* text);
void setFont(int id, const char* families, double points, bool bold, bool italic);
// Colours as 0xRRGGBB; -1 keeps the page's own. Forced colours replace a background that is a
// system colour, and the text over it, by the user's own.
void setColours(int id, int foreRgb, int backRgb, bool backIsSystem);
void setAutoSize(int id, bool autoSize);
void setEnabled(int id, bool enabled);
void setReadOnly(int id, bool readOnly);
void focusControl(int formId, int id);
bool hasFocus(int id);
void setAccessibleDescription(int id, const char* description);
// Tells a screen reader the words through the page's one status region (StatusRegion.js).
void announce(const char* words);
// Puts RGBA pixels on a canvas and keeps them under the key; null pixels draw what the key holds.
// Canvases are sized in device pixels: CSS pixels times the pixel ratio.
void drawPixels(int id, int key, const std::uint8_t* rgba, int width, int height);
// Device pixels to a CSS pixel; when it changes, the page queues an event under PixelRatioChanged.
double pixelRatio();

int newMenu(int formId, const char* caption);
int newMenuItem(int parentId, const char* caption, MenuKind kind);
void setMenuChecked(int id, bool checked);

// A box in the page; its answer comes through the queue under the number returned. Closed, it gives
// the focus back to the control that had it; Esc answers OK or Cancel, and nothing in a Yes/No box
// (page/script/ModalBoxes.js, MessageBoxes.js).
int openMessageBox(const char* title, const char* prompt, bool yesNo);
int openColourChooser(std::uint32_t initialRgb);

// The page's notice that the game has ended, whose button loads the page again (EndNotices.js).
void showEnded();
void programFinished();

} // extern "C"

// The element under which the page queues a change of the pixel ratio.
constexpr int PixelRatioChanged = 0;

std::string text(int id);
void setTabOrder(int formId, const std::vector<int>& ids);
// Each different name crosses to the page once, under a number.
void setAccessibleName(int id, const std::string& name);
void forgetPixels(const std::vector<int>& keys);

} // namespace platform::page
