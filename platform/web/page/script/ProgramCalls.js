// What the program calls (platform/web/Page.cpp, MessageLoop.cpp), and what the tests look at.

  return {
    post: post, takeEvent: takeEvent, waitForEvent: waitForEvent, startTurns: startTurns, returnUntil: returnUntil,
    newForm: newForm, showForm: showForm, hideForm: hideForm, formShown: formShown,
    shownFormCount: shownFormCount, hideAllForms: hideAllForms, setFormBackground: setFormBackground,
    setFormIcon: setFormIcon, removeElement: removeElement,
    newControl: newControl, placeControl: placeControl, setVisible: setVisible, setStacking: setStacking,
    setText: setText, text: text, setFont: setFont, setColours: setColours, setAutoSize: setAutoSize,
    setEnabled: setEnabled, setReadOnly: setReadOnly, focus: focus, hasFocus: hasFocus,
    setTabOrder: setTabOrder, setAccessibleName: setAccessibleName,
    setAccessibleDescription: setAccessibleDescription, announceChanges: announceChanges, drawPixels: drawPixels,
    forgetPixels: forgetPixels, pixelRatio: pixelRatio,
    newMenu: newMenu, newMenuItem: newMenuItem, setMenuChecked: setMenuChecked,
    openMessageBox: openMessageBox, openColourChooser: openColourChooser,
    showEnded: showEnded, showStopped: showStopped, programFinished: programFinished,
    forms: forms, elements: elements, images: images
  };
})();
