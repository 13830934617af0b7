// Measures the web build as a phone meets it, for the notes on each change of the page (no
// pass or fail): the bytes before the first screen, raw and gzipped; the time to the first
// drawn frame on loopback and on a slow phone connection (1.6 Mbit/s, 150 ms round trips, all
// connections sharing it); what a redeploy makes every player download; and the frames drawn in
// ten seconds of rest on the title menu, the Night overview and the play screen.
//
//   node tests/web/measure.mjs --site build/web/site [--redeploy OTHER_SITE] [--chromium PATH]
//                              [--scale N] [--rest-only]
//
// --redeploy: a second build of the site (the same sources, or one file changed), served in
// place of the first after a visit. --scale: device pixels a CSS pixel for the frames at rest
// (3 by default; at 1 software rendering keeps up with the display, so the pace shows).
import { readFileSync, existsSync } from "node:fs";
import { join, resolve } from "node:path";
import { parseArgs } from "node:util";
import { gzipSync } from "node:zlib";

import { PHONE, launchChromium } from "./chromium.mjs";
import { GamePage } from "./game_page.mjs";
import { serveSite } from "./servers.mjs";

const { values: options } = parseArgs({
  options: {
    site: { type: "string", default: "build/web/site" },
    redeploy: { type: "string", default: "" },
    chromium: { type: "string", default: process.env.CHROMIUM || "" },
    scale: { type: "string", default: "3" },
    "rest-only": { type: "boolean", default: false },
  },
});
const SLOW = { bitsPerSecond: 1.6e6, roundTripMs: 150 };
const FIRST_SCREEN = ["index.html", "tumbra.js", "tumbra.wasm", "tumbra.data"];
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const kb = (n) => `${(n / 1024).toFixed(0)} KB`;

function sizes(site) {
  let raw = 0, gzip = 0;
  for (const name of FIRST_SCREEN) {
    const bytes = readFileSync(join(site, name));
    raw += bytes.length;
    gzip += gzipSync(bytes, { level: 6 }).length;
  }
  console.log(`first screen: ${kb(raw)} raw, ${kb(gzip)} gzip (${FIRST_SCREEN.join(", ")})`);
  const sounds = join(site, "tumbra-sounds.data");
  if (existsSync(sounds)) console.log(`sounds: ${kb(readFileSync(sounds).length)}`);
}

const total = (served) => served.reduce((sum, s) => sum + s.bytes, 0);

// A first visit in a fresh browser: the time to the first frame, then to the offline copy.
async function firstVisit(site, throttle) {
  const browser = await launchChromium(options.chromium);
  const host = await serveSite(site, 0, throttle);
  try {
    const game = await GamePage.open(browser, PHONE);
    const started = Date.now();
    const ms = await game.load(host.url);
    const atFrame = total(host.served);
    await game.evaluate("navigator.serviceWorker.ready.then(() => true)");
    // The worker's install is done once its cache holds the site.
    await game.waitFor(() => game.evaluate("caches.keys().then((k) => k.some((n) => n !== 'tumbra-fetched' && n.startsWith('tumbra-')) || null)"), 120000);
    await sleep(500);
    const label = throttle ? "1.6 Mbit/s, 150 ms" : "loopback";
    console.log(`first frame (${label}): ${Math.round(ms)} ms, ${kb(atFrame)} served by then; ` +
                `offline copy after ${((Date.now() - started) / 1000).toFixed(1)} s, ${kb(total(host.served))} served in all`);
  } finally {
    await browser.close();
    host.server.close();
  }
}

async function redeploy(site, other) {
  const browser = await launchChromium(options.chromium);
  const host = await serveSite(site);
  try {
    const game = await GamePage.open(browser, PHONE);
    await game.load(host.url);
    await game.evaluate("navigator.serviceWorker.ready.then(() => true)");
    await sleep(3000);
    host.root = other;
    host.served.length = 0;
    await game.load(null);
    await sleep(5000);
    await game.load(null);
    await sleep(2000);
    const files = host.served.map((s) => `${s.path} ${kb(s.bytes)}`).join(", ");
    console.log(`redeploy: ${kb(total(host.served))} downloaded (${files})`);
  } finally {
    await browser.close();
    host.server.close();
  }
}

async function idleFrames() {
  const browser = await launchChromium(options.chromium);
  const host = await serveSite(resolve(options.site));
  try {
    const game = await GamePage.open(browser, { ...PHONE, deviceScaleFactor: Number(options.scale) });
    await game.load(host.url);
    const rest = async (where) => {
      await sleep(2000);
      const before = (await game.state()).frames;
      await sleep(10000);
      console.log(`frames drawn in 10 s at rest on ${where} (${options.scale} device pixels a CSS pixel): ` +
                  `${(await game.state()).frames - before}`);
    };
    await rest("the title menu");
    await game.tap("LET'S PLAY!  ▸");
    await game.waitForScreen((s) => s === "game:select");
    await rest("the Night overview");
    await game.tap("PLAY");
    await game.waitForScreen((s) => s === "game:play");
    await rest("the play screen");
  } finally {
    await browser.close();
    host.server.close();
  }
}

const site = resolve(options.site);
if (!options["rest-only"]) {
  sizes(site);
  await firstVisit(site, null);
  await firstVisit(site, SLOW);
  if (options.redeploy) await redeploy(site, resolve(options.redeploy));
}
await idleFrames();
