// Headless Chromium for the browser test and the measurements: WebGL2 in software, a profile of
// its own (removed by close()), and the phone and desktop windows they play in.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";

export const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
export const DESKTOP = { width: 1280, height: 800, deviceScaleFactor: 1, isMobile: false, hasTouch: false };

function findChromium(named) {
  if (named) return named;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch { /* next */ }
  }
  throw new Error("no chromium on the PATH: install Debian's chromium (scripts/web.sh does)");
}

// `chromium`: the executable, or "" for the PATH's.
export async function launchChromium(chromium) {
  const profile = mkdtempSync(join(tmpdir(), "tumbra-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: findChromium(chromium),
    headless: true,
    userDataDir: profile,
    args: [
      // WebGL2 in software; the older --use-gl=swiftshader draws a white page.
      "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
      "--no-first-run", "--disable-background-networking", "--disable-component-update",
      "--disable-sync", "--disable-quic",
      // Chromium refuses to start as root inside its sandbox; users never run it so.
      ...(process.getuid?.() === 0 ? ["--no-sandbox"] : []),
    ],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}
