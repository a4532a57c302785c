// The plain page of the game's window, the baseline of the start-up figures: the built page's own
// HTML (its window as it starts, the same style sheet and fonts) with nothing of the program's
// (its loader, script and WebAssembly), nor the manifest and worker that install it; only the
// line that fits the window to a narrow page stays.
export function plainPage(gamePage) {
  let page = gamePage;
  const remove = (pattern, what) => {
    const before = page;
    page = page.replace(pattern, '');
    if (page === before) throw new Error(`plain-page.mjs: the page's ${what} was not found`);
  };
  remove(/<script>\n\/\/ The program is asked for once the page has painted.*?<\/script>\n/s, 'loader');
  remove(/<script>\n\/\/ A file of the page's own that does not load.*?<\/script>\n/s, 'notice of a file not loaded');
  return page;
}
