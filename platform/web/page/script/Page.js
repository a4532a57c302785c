// The shipped page's script, from here: the program's calls, published under the one name the
// program calls them by and closed to changes, and the runtime's hooks.

import { programCalls } from './ProgramCalls.js';
import './RuntimeHooks.js';

globalThis.RotamoPage = Object.freeze(programCalls);
