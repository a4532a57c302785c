// The page's script checked as the files it is: each module parses on its own (node --check, as
// the module its folder's package.json makes it), and ESLint's recommended rules find nothing in
// it or in the worker (eslint.config.mjs). Every problem is printed with its file and line.
import { execFileSync } from 'node:child_process';
import { readdirSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { ESLint } from 'eslint';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const scriptFolder = path.join(root, 'platform/web/page/script');
const modules = readdirSync(scriptFolder).filter((name) => name.endsWith('.js')).sort();

let failed = false;
for (const name of modules) {
  try {
    execFileSync(process.execPath, ['--check', path.join(scriptFolder, name)], { stdio: 'pipe' });
  } catch (error) {
    failed = true;
    console.error(`${name} does not parse on its own:\n${error.stderr}`);
  }
}

const eslint = new ESLint({ cwd: root, overrideConfigFile: path.join(here, 'eslint.config.mjs') });
const results = await eslint.lintFiles([...modules.map((name) => path.join(scriptFolder, name)),
                                        path.join(root, 'platform/web/page/sw.js')]);
const report = (await eslint.loadFormatter('stylish')).format(results);
if (results.some((result) => result.errorCount || result.warningCount)) {
  failed = true;
  console.error(report);
}
console.log(`${modules.length} modules and the worker checked: ${failed ? 'problems found' : 'none found'}`);
process.exit(failed ? 1 : 0);
