// Plays the web build in headless Chromium as a phone would: 390 × 844 at three device pixels a
// CSS pixel, with touch. It taps through the title menu into a run, reloads and resumes it,
// checks that sound starts with the first touch, that the usage statistics reach a loopback
// server, that nothing on the page fails, that the screen is drawn, that the game plays offline
// after the first visit, and that a wide desktop window works with the mouse and the keys.
//
//   node tests/web/browser_test.mjs --site build/web/site --stats-port 47826 [--shots DIR]
//
// The build must send its statistics to http://127.0.0.1:<stats-port> (scripts/test.sh
// configures it so). Chromium is taken from --chromium, $CHROMIUM or the PATH.
import { createHash } from "node:crypto";
import { cpSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { parseArgs } from "node:util";

import { colourCount, decodePng } from "./png.mjs";
import { serveSite, serveStats } from "./servers.mjs";
import { GamePage } from "./game_page.mjs";
import { DESKTOP, PHONE, launchChromium } from "./chromium.mjs";

const { values: options } = parseArgs({
  options: {
    site: { type: "string", default: "build/web/site" },
    "stats-port": { type: "string", default: "47826" },
    "website-id": { type: "string", default: "00000000-0000-4000-8000-000000000026" },
    chromium: { type: "string", default: process.env.CHROMIUM || "" },
    shots: { type: "string", default: "" },
  },
});

let passed = 0, failed = 0;
function check(name, ok, detail = "") {
  if (ok) ++passed;
  else ++failed;
  console.log(`${ok ? "ok" : "FAILED"} - ${name}${!ok && detail ? `: ${detail}` : ""}`);
  return ok;
}

async function main() {
  const shots = options.shots ? resolve(options.shots) : "";
  if (shots) mkdirSync(shots, { recursive: true });
  const site = await serveSite(resolve(options.site));
  const stats = await serveStats(Number(options["stats-port"]));
  const browser = await launchChromium(options.chromium);
  try {
    // The phone alone, as it reads what the site served and the statistics server received.
    await phone(browser, site, stats, shots);
    // The rest in lanes side by side. Each lane's pages have a browser context or a site of
    // their own, but for the first lane's: pages of one context play one tab at a time.
    const url = site.url;
    const lanes = [
      [() => landscape(browser, url, shots), () => desktop(browser, url, shots)],
      [() => redeploy(browser)],
      [() => twoTabs(browser, url, TAB_WAYS[0]), () => refusedStorage(browser, url)],
      [() => twoTabs(browser, url, TAB_WAYS[1]), () => damagedAndHuge(browser, url)],
      [() => phoneGestures(browser, url, shots)],
    ];
    const ends = await Promise.allSettled(lanes.map(async (lane) => {
      for (const part of lane) await part();
    }));
    const failure = ends.find((end) => end.status === "rejected");
    if (failure) throw failure.reason;
  } finally {
    await browser.close();
    site.server.close();
    stats.server.close();
  }
}

// The parts that look at no picture play at one device pixel a CSS pixel: the same phone, with
// a ninth of the pixels to draw in software.
const PHONE_1X = { ...PHONE, deviceScaleFactor: 1 };

function screenshotDrawn(name, png, shots) {
  if (shots) writeFileSync(join(shots, `${name}.png`), png);
  const colours = colourCount(decodePng(png));
  check(`the ${name} screenshot is drawn, not blank`, colours > 8, `${colours} colours`);
}

async function phone(browser, site, stats, shots) {
  const url = site.url;
  const game = await GamePage.open(browser, PHONE);
  const firstFrame = await game.load(url);
  console.log(`# first drawn menu ${Math.round(firstFrame)} ms after navigation`);
  let state = await game.state();
  check("the page opens on the title menu", state.screen === "menu", state.screen);

  // Headless Chromium lets sound start without a gesture, whatever --autoplay-policy says; the
  // context is held as a phone's browser holds it, and the first touch must start it.
  const held = await game.evaluate("Module.tumbraAudio.ctx.suspend().then(() => Module.tumbraAudio.ctx.state)");
  check("the page has a sound output, held until a touch", held === "suspended", held);

  await game.tap("LET'S PLAY!  ▸");
  state = await game.waitForScreen((s) => s.startsWith("game:"));
  check("LET'S PLAY starts a run on the Night overview", state.screen === "game:select", state.screen);
  const sound = await game.waitFor(async () => {
    const a = await game.audio();
    return a && a.state === "running" && a.frames > 0 ? a : null;
  }, 5000);
  check("sound runs after the first touch", !!sound, JSON.stringify(await game.audio()));
  check("sound plays through an audio worklet", sound?.output === "worklet", JSON.stringify(sound));
  if (sound) console.log(`# sound output latency ${sound.latency.toFixed(1)} ms (${sound.output})`);
  if (existsSync(join(options.site, "tumbra-sounds.data"))) {
    const heard = await game.waitFor(async () => ((await game.audio())?.peak > 0 ? true : null), 10000);
    check("the game's sounds arrive after the first screen and are heard", !!heard, JSON.stringify(await game.audio()));
  }

  screenshotDrawn("night_overview", await game.page.screenshot(), shots);
  const play = state.controls.find((c) => c.text === "PLAY");
  if (play) {
    await game.tap("PLAY");
    state = await game.waitForScreen((s) => s === "game:play");
    check("PLAY opens the play screen", state.screen === "game:play", state.screen);
    screenshotDrawn("play", await game.page.screenshot(), shots);
  }
  const saved = await game.savedRun();
  check("the run is saved in the browser's storage", saved && JSON.stringify(saved) === JSON.stringify(state.run));
  const left = state.screen;

  const reloadedFrame = await game.load(null);
  console.log(`# first drawn menu after a reload ${Math.round(reloadedFrame)} ms`);
  state = await game.state();
  check("a reload opens on the title menu", state.screen === "menu", state.screen);
  screenshotDrawn("menu", await game.page.screenshot(), shots);
  await game.tap("LET'S PLAY!  ▸");
  await game.waitFor(async () => (await game.control({ name: "continue" })) ? true : null, 5000);
  await game.tap({ name: "continue" });
  const resumed = await game.waitForScreen((s) => s.startsWith("game:"));
  check("the saved run resumes on the screen it was left on", resumed.screen === left, resumed.screen);
  check("the resumed run is the saved one", JSON.stringify(resumed.run) === JSON.stringify(saved));

  await statistics(game, stats);
  await background(game);

  check("no error on the page or its console", game.errors.length === 0, game.errors.join(" | "));
  // The refusals of the stand-in server show in the console; the offline check starts afresh.
  await statisticsKept(game, stats);

  // Offline the service worker answers from its cache; only the statistics fail to go out.
  await game.evaluate("navigator.serviceWorker.ready.then(() => true)");
  await game.page.setOfflineMode(true);
  game.errors.length = 0;
  let offline = -1;
  try { offline = await game.load(null); } catch (e) { console.log(`# offline load: ${e.message}`); }
  check("after the first visit the game plays offline", offline >= 0 && (await game.state()).screen === "menu");
  const offlineErrors = game.errors.filter((e) => !e.includes("net::ERR_INTERNET_DISCONNECTED"));
  check("offline, no error but the unsent statistics", offlineErrors.length === 0, offlineErrors.join(" | "));
  await game.page.setOfflineMode(false);
  // The worker cached what the game's files the page had fetched, and the reloads came from
  // its cache (the browser fetches the icons and the manifest on its own).
  const paths = site.served.map((s) => s.path).filter((p) => p.startsWith("/tumbra") || p.endsWith(".html"));
  const twice = paths.filter((p, i) => paths.indexOf(p) !== i);
  check("no file of the site is downloaded twice", twice.length === 0, twice.join(", "));
  await resting(game);
  await game.page.close();
}

async function statistics(game, stats) {
  const arrived = await game.waitFor(() => {
    const start = stats.received.find((r) => r.body?.payload?.name === "run_start");
    return start ? stats.received : null;
  }, 15000);
  const bodies = (arrived || []).map((r) => r.body);
  const view = bodies.find((b) => b?.payload && !("name" in b.payload));
  const start = bodies.find((b) => b?.payload?.name === "run_start");
  check("the statistics POST arrives at the loopback server", !!(view && start), JSON.stringify(bodies));
  if (!start) return;
  check("the statistics event carries the build's site and the run's choices",
        start.type === "event" && start.payload.website === options["website-id"] && start.payload.url === "/app" &&
        start.payload.data?.set === "standard" && start.payload.data?.level === 1,
        JSON.stringify(start));
  check("the statistics go as JSON", arrived.every((r) => (r.contentType || "").startsWith("application/json")));
  check("the statistics report the screen in device pixels",
        start.payload.screen === `${PHONE.width * 3}x${PHONE.height * 3}`, start.payload.screen);
}

// Statistics the server has not answered are kept in the browser's storage and sent on the next
// visit.
async function statisticsKept(game, stats) {
  // The page view of a visit, which the server refuses.
  stats.status = 503;
  await game.load(null);
  const kept = await game.waitFor(() => game.evaluate('localStorage.getItem("tumbra/stats-queue.json")'), 5000);
  check("statistics the server refused are kept in the browser's storage", !!kept && JSON.parse(kept).length > 0, kept);
  stats.status = 200;
  const sent = stats.received.length;
  await game.load(null);
  const again = await game.waitFor(() => (stats.received.length > sent + 1 ? true : null), 10000);
  const resent = stats.received.slice(sent).map((r) => JSON.stringify(r.body));
  check("kept statistics go out on the next visit", !!again && JSON.parse(kept).every((b) => resent.includes(JSON.stringify(JSON.parse(b)))),
        `${resent.length} sent`);
  check("once delivered, nothing is kept", !!(await game.waitFor(
    () => game.evaluate('localStorage.getItem("tumbra/stats-queue.json") === null || null'), 5000)));
}

// The page sent to the background (as when the phone switches apps) and brought back.
async function background(game) {
  const setHidden = (hidden) => game.evaluate(`(() => {
    for (const [key, value] of [["hidden", ${hidden}], ["visibilityState", ${hidden} ? "hidden" : "visible"]])
      Object.defineProperty(document, key, { configurable: true, get: () => value });
    document.dispatchEvent(new Event("visibilitychange"));
  })()`);
  const soundIs = (wanted) => game.waitFor(async () => ((await game.audio())?.state === wanted ? true : null), 3000);
  await setHidden(true);
  check("in the background the sound pauses", !!(await soundIs("suspended")), JSON.stringify(await game.audio()));
  await setHidden(false);
  check("back in view the sound plays again", !!(await soundIs("running")), JSON.stringify(await game.audio()));
  const frames = async () => (await game.state()).frames;
  const drawing = (since) => game.waitFor(async () => ((await frames()) > since ? true : null), 3000);
  await setHidden(true);
  const hiddenAt = await frames();
  await game.browserFrames(15);
  check("in the background no frames are drawn", (await frames()) === hiddenAt);
  await setHidden(false);
  check("back in view the frames come again", !!(await drawing(hiddenAt)));
}

// A copy of the site, served, whose files the test may change as a redeploy would.
async function servedCopy() {
  const root = mkdtempSync(join(tmpdir(), "tumbra-site-"));
  cpSync(resolve(options.site), root, { recursive: true });
  const site = await serveSite(root);
  site.remove = () => { site.server.close(); rmSync(root, { recursive: true, force: true }); };
  return site;
}

const sha256 = (bytes) => createHash("sha256").update(bytes).digest("hex");

// Changes one file of a served site and its digest in the worker, as a new build would.
function changeOneFile(root, name, extra) {
  const file = join(root, name);
  const before = readFileSync(file);
  const after = Buffer.concat([before, Buffer.from(extra)]);
  writeFileSync(file, after);
  const worker = readFileSync(join(root, "sw.js"), "utf8");
  writeFileSync(join(root, "sw.js"), worker.split(sha256(before)).join(sha256(after))
    .replace(/"tumbra-[0-9a-f]+"/, `"tumbra-${sha256(after).slice(0, 16)}"`));
}

// A new build deployed while the player has the game: it downloads only what changed, waits
// for the player on the title menu, and reloading takes it.
async function redeploy(browser) {
  const site = await servedCopy();
  const context = await browser.createBrowserContext();
  const game = await GamePage.open(context, PHONE_1X);
  try {
    await game.load(site.url);
    await game.evaluate("navigator.serviceWorker.ready.then(() => true)");
    changeOneFile(site.root, "index.html", "\n<!-- the next build -->\n");
    site.served.length = 0;
    await game.load(null);
    const line = await game.waitFor(() => game.control({ name: "update" }), 20000);
    check("a redeployed build shows its line on the title menu", line?.text === "NEW VERSION · TAP TO RELOAD",
          JSON.stringify(line));
    const fetched = [...new Set(site.served.map((s) => s.path))].sort().join(", ");
    check("a redeploy downloads only the changed file", fetched === "/index.html, /sw.js", fetched);
    if (!line) return;
    await game.tap({ name: "update" });
    const reloaded = await game.waitFor(async () => {
      const html = await game.evaluate("new XMLSerializer().serializeToString(document)").catch(() => "");
      return html.includes("the next build") && (await game.state().catch(() => null))?.screen === "menu" ? true : null;
    }, 20000);
    check("tapping the line reloads into the new build", !!reloaded);
    check("the new build shows no update line", reloaded && !(await game.control({ name: "update" })));
    check("no error while a new build comes in", game.errors.length === 0, game.errors.join(" | "));
  } finally {
    await context.close();
    site.remove();
  }
}

// At rest the page draws only what moves, and ambient motion at most 30 frames a second, while
// the browser offers it 60. Drawn at one device pixel a CSS pixel, so that software rendering
// keeps up with the display's rate.
async function resting(game) {
  const resized = (await game.state()).frames;
  await game.page.setViewport(PHONE_1X);
  // Once the new size is drawn and only ambience moves.
  await game.waitFor(async () => {
    const state = await game.state();
    return state.frames > resized && !state.moving ? true : null;
  }, 5000);
  const count = `new Promise((done) => {
    let ticks = 0;
    const end = performance.now() + 3000;
    const tick = (t) => (t < end ? (++ticks, requestAnimationFrame(tick)) : done(ticks));
    requestAnimationFrame(tick);
  })`;
  const before = (await game.state()).frames;
  const ticks = await game.evaluate(count);
  const drawn = (await game.state()).frames - before;
  console.log(`# at rest on the title menu: ${drawn} frames drawn in 3 s, of ${ticks} the browser offered`);
  check("at rest on the title menu, at most 30 frames a second", drawn <= 3 * 33, `${drawn} in 3 s`);
}

// A browser that refuses every write from the start (a private window, a full quota): the game
// says so once and plays on.
async function refusedStorage(browser, url) {
  const context = await browser.createBrowserContext();
  const game = await GamePage.open(context, PHONE_1X);
  try {
    await game.page.evaluateOnNewDocument(() => {
      Storage.prototype.setItem = () => { throw new DOMException("The quota has been exceeded.", "QuotaExceededError"); };
    });
    await game.load(url);
    const notice = await game.waitFor(async () => {
      const toast = (await game.state()).controls.find((c) => c.text.startsWith("This browser is not keeping"));
      return toast || null;
    }, 5000);
    check("storage that refuses writes is told at start-up",
          notice?.text === "This browser is not keeping Tumbra's saves: private browsing or no space. " +
                           "Your progress ends when the page closes.", JSON.stringify(notice));
    await game.tap("LET'S PLAY!  ▸");
    const state = await game.waitForScreen((s) => s.startsWith("game:"));
    check("without storage the game plays on", state.screen === "game:select", state.screen);
  } finally {
    await context.close();
  }
}

// A damaged run.json of megabytes, with no room in the browser's quota for a copy kept aside:
// it is dropped with a word, and the new run saves.
async function damagedAndHuge(browser, url) {
  const context = await browser.createBrowserContext();
  const game = await GamePage.open(context, PHONE_1X);
  try {
    await game.page.evaluateOnNewDocument(() => {
      if (sessionStorage.getItem("damaged")) return;
      sessionStorage.setItem("damaged", "1");
      localStorage.setItem("tumbra/run.json", "{" + "x".repeat(4500000));
    });
    await game.load(url);
    const room = await game.evaluate(`(() => {
      try { localStorage.setItem("probe", localStorage.getItem("tumbra/run.json")); } catch (e) { return false; }
      localStorage.removeItem("probe");
      return true;
    })()`);
    if (room) console.log("# this browser's quota holds two copies: the drop is not reached");
    await game.tap("LET'S PLAY!  ▸");
    const state = await game.waitForScreen((s) => s.startsWith("game:"));
    const notice = await game.waitFor(async () =>
      (await game.state()).controls.find((c) => c.text.startsWith("A damaged save")) || null, 5000);
    check("a damaged file too large to keep aside is dropped with a word", room || !!notice, JSON.stringify(notice));
    const saved = await game.savedRun();
    check("after it, the new run saves", !!saved && JSON.stringify(saved) === JSON.stringify(state.run));
  } finally {
    await context.close();
  }
}

// A second tab on the same saves waits with a notice; PLAY HERE moves the run over whole. The
// tabs agree through Web Locks, or through the storage's own events where a browser has no
// Web Locks or BroadcastChannel.
const TAB_WAYS = [
  { how: "", strip: null },
  {
    how: "without Web Locks, ",
    strip: () => {
      delete Navigator.prototype.locks;
      delete window.BroadcastChannel;
    },
  },
];

async function twoTabs(browser, url, { how, strip }) {
  const context = await browser.createBrowserContext();
  const checkTabs = (name, ...rest) => check(how + name, ...rest);
  const open = async () => {
    const tab = await GamePage.open(context, PHONE_1X);
    if (strip) await tab.page.evaluateOnNewDocument(strip);
    return tab;
  };
  try {
    const first = await open();
    await first.load(url);
    if (strip) {
      const stamped = await first.evaluate('!navigator.locks && localStorage.getItem("tumbra-tab")');
      checkTabs("the playing tab stamps the storage", !!stamped, String(stamped));
    }
    await first.tap("LET'S PLAY!  ▸");
    const playing = await first.waitForScreen((s) => s.startsWith("game:"));
    const second = await open();
    await second.page.goto(url, { waitUntil: "load" });
    const notice = await second.waitFor(() => second.evaluate(
      `!document.getElementById("here").hidden && document.getElementById("status").textContent || null`), 5000);
    checkTabs("a second tab shows that Tumbra is open in another tab", notice === "Tumbra is open in another tab", notice);
    checkTabs("the second tab does not start a game of its own",
              await second.evaluate("typeof Module.tumbraState !== 'function'"));
    await second.page.click("#here");
    await second.waitFor(() => second.evaluate("typeof Module.tumbraState === 'function' || null"), 30000);
    await second.waitFor(() => second.evaluate('performance.getEntriesByName("tumbra-first-frame").length > 0 || null'), 30000);
    const stopped = await first.waitFor(() => first.evaluate(
      `!document.getElementById("here")?.hidden && document.getElementById("status")?.textContent || null`).catch(() => null), 10000);
    checkTabs("taking over stops the first tab, which shows the notice", stopped === "Tumbra is open in another tab", stopped);
    await second.tap("LET'S PLAY!  ▸");
    await second.waitFor(async () => (await second.control({ name: "continue" })) ? true : null, 5000);
    await second.tap({ name: "continue" });
    const resumed = await second.waitForScreen((s) => s.startsWith("game:"));
    checkTabs("the run goes on in the second tab as the first left it",
              JSON.stringify(resumed.run) === JSON.stringify(playing.run) && resumed.run !== null, resumed.screen);
    const errors = [...first.errors, ...second.errors];
    checkTabs("no error while the run changes tabs", errors.length === 0, errors.join(" | "));
    if (strip) {
      // The playing tab closed, the waiting one plays at PLAY HERE without asking anyone.
      const asked = await first.evaluate('localStorage.getItem("tumbra-tab-ask")');
      await second.page.close();
      await first.page.click("#here");
      const played = await first.waitFor(() => first.evaluate(
        'performance.getEntriesByName("tumbra-first-frame").length > 0 || null').catch(() => null), 30000);
      checkTabs("once the playing tab is closed, the waiting one plays without asking",
                !!played && (await first.evaluate('localStorage.getItem("tumbra-tab-ask")')) === asked);
    }
  } finally {
    await context.close();
  }
}

// The play screen on a phone: two fingers on two dice, the back button, and a lost GPU.
async function phoneGestures(browser, url, shots) {
  const context = await browser.createBrowserContext();
  const game = await GamePage.open(context, PHONE);
  try {
    await game.load(url);
    await game.evaluate(`(() => {
      const offer = new Event("beforeinstallprompt", { cancelable: true });
      offer.prompt = () => { window.tumbraPrompted = true; return Promise.resolve(); };
      offer.userChoice = Promise.resolve({ outcome: "accepted" });
      window.dispatchEvent(offer);
    })()`);
    // A phone tall enough for the whole settings card, so its buttons are tapped where they stand
    // rather than after a drag of the page.
    await game.page.setViewport({ ...PHONE, height: 1400 });
    await game.waitFor(async () => ((await game.state()).moving ? null : true), 3000);
    await game.tap({ name: "settings" });
    const install = await game.waitFor(() => game.control({ name: "install" }), 5000);
    check("where the browser offers it, the settings add the game to the home screen",
          install?.text === "Add to home screen", JSON.stringify(install));
    if (install) {
      await game.tap({ name: "install" });
      check("the button asks the browser's own prompt",
            !!(await game.waitFor(() => game.evaluate("window.tumbraPrompted || null"), 3000)));
      // An offer is good once: the settings are drawn again without the button.
      check("once asked, the button goes",
            !!(await game.waitFor(async () => ((await game.control({ name: "install" })) ? null : true), 3000)));
    }
    await game.tap("BACK");
    await game.waitForScreen((s) => s === "menu");
    await game.page.setViewport(PHONE);
    await game.waitFor(async () => ((await game.state()).moving ? null : true), 3000);
    await game.tap("SEED");
    await game.waitFor(async () => (await game.control({ name: "seed_code" })) ? true : null, 5000);
    await game.evaluate("history.back()");
    const closed = await game.waitFor(async () => (await game.control({ name: "seed_code" })) ? null : true, 3000);
    check("the back button closes a dialog and stays in the game",
          !!closed && (await game.state()).screen === "menu", (await game.state()).screen);

    await game.tap("LET'S PLAY!  ▸");
    await game.waitForScreen((s) => s === "game:select");
    await game.tap("PLAY");
    await game.waitForScreen((s) => s === "game:play");
    // The dice come to rest on the table before they take a hold.
    await game.waitFor(async () => ((await game.state()).moving ? null : true), 5000);
    const [a, b] = [await game.centreOf({ name: "die:0" }), await game.centreOf({ name: "die:2" })];
    await GamePage.touching(async () => {
      await game.cdp.send("Input.dispatchTouchEvent", {
        type: "touchStart", touchPoints: [{ x: a.x, y: a.y, id: 1 }, { x: b.x, y: b.y, id: 2 }],
      });
      await game.cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    });
    const held = await game.waitFor(async () => {
      const dice = (await game.state()).run?.S?.dice || [];
      return dice[0]?.held && dice[2]?.held ? dice : null;
    }, 3000);
    check("two fingers on two dice at once hold both", !!held,
          JSON.stringify(((await game.state()).run?.S?.dice || []).map((d) => d.held)));

    const lose = `(() => {
      window.tumbraLoseContext = document.getElementById("canvas").getContext("webgl2").getExtension("WEBGL_lose_context");
      tumbraLoseContext.loseContext();
      return true;
    })()`;
    await game.evaluate(lose);
    await game.waitFor(() => game.evaluate('document.getElementById("canvas").getContext("webgl2").isContextLost() || null'), 3000);
    const lostAt = (await game.state()).frames;
    await game.browserFrames(15);
    check("a lost WebGL context pauses the game", (await game.state()).frames === lostAt);
    await game.evaluate("tumbraLoseContext.restoreContext(), true");
    const again = await game.waitFor(async () => ((await game.state()).frames > lostAt + 2 ? true : null), 5000);
    const png = await game.page.screenshot();
    if (shots) writeFileSync(join(shots, "play_after_context_loss.png"), png);
    const colours = colourCount(decodePng(png));
    check("a restored WebGL context draws the screen again", !!again && colours > 8, `${colours} colours`);
    check("the run plays on after the context came back", (await game.state()).screen === "game:play");
    check("no error through the gestures and the lost context", game.errors.length === 0, game.errors.join(" | "));
  } finally {
    await context.close();
  }
}

// A phone on its side gets a card asking for it upright, over the game held still: no frames
// drawn, its clock stopped, until the phone is upright again.
async function landscape(browser, url, shots) {
  const SIDEWAYS = { ...PHONE, width: 844, height: 390 };
  const game = await GamePage.open(browser, SIDEWAYS);
  const shifts = [];
  game.page.on("console", (m) => m.text().includes("LAYOUT SHIFT") && shifts.push(m.text()));
  await game.load(url);
  const shown = () => game.evaluate('getComputedStyle(document.getElementById("upright")).display !== "none"');
  const cardIs = (wanted) => game.waitFor(async () => ((await shown()) === wanted ? true : null), 3000);
  check("a phone on its side is asked to turn upright", await shown());
  screenshotDrawn("landscape", await game.page.screenshot(), shots);
  // Twice: from the start, and turned sideways again in the middle of the game.
  for (const when of ["at the start", "turned again"]) {
    const before = await game.state();
    const ticks = await game.browserFrames(20);
    const after = await game.state();
    check(`under the card no frames are drawn (${when})`, after.frames === before.frames,
          `${after.frames - before.frames} in ${ticks} of the browser's`);
    check(`under the card the game's clock stands still (${when})`, after.clock_ms === before.clock_ms,
          `${before.clock_ms} then ${after.clock_ms}`);
    await game.page.setViewport(PHONE);
    if (when === "at the start") check("upright, the card goes", !!(await cardIs(false)));
    else await cardIs(false);
    const going = await game.waitFor(async () => {
      const now = await game.state();
      return now.frames > after.frames && now.clock_ms > after.clock_ms ? now : null;
    }, 3000);
    check(`upright, the game draws and its clock runs on (${when})`, !!going, JSON.stringify(await game.state()).slice(0, 80));
    await game.page.setViewport(SIDEWAYS);
    await cardIs(true);
  }
  await game.page.setViewport(PHONE);
  await cardIs(false);
  check("turning the phone warns of no layout shift", shifts.length === 0, shifts.join(" | "));
  check("no error when the phone turns", game.errors.length === 0, game.errors.join(" | "));
  await game.page.close();
}

async function desktop(browser, url, shots) {
  const game = await GamePage.open(browser, DESKTOP);
  await game.load(url);
  const state = await game.state();
  check("a wide desktop window opens on the title menu", state.screen === "menu", state.screen);
  screenshotDrawn("desktop_menu", await game.page.screenshot(), shots);

  await game.click("SEED");
  await game.waitFor(async () => (await game.control({ name: "seed_code" })) ? true : null, 5000);
  await game.page.keyboard.type("ab-12");
  await game.page.keyboard.press("Backspace");
  const typed = await game.waitFor(async () => {
    const field = await game.control({ name: "seed_code" });
    return field?.text === "AB-1" ? field : null;
  }, 3000);
  check("typing reaches the seed field and Backspace erases", !!typed, JSON.stringify(await game.control({ name: "seed_code" })));
  await game.click("Cancel");
  await game.waitFor(async () => (await game.control({ name: "seed_code" })) ? null : true, 3000);

  // The keys do what taps do: H opens the how-to, which then lists the keys, and Escape goes back.
  const on = (screen) => game.waitFor(async () => ((await game.state()).screen === screen ? true : null), 3000);
  await game.page.keyboard.press("h");
  check("H opens the how-to", !!(await on("howto")), (await game.state()).screen);
  check("the how-to lists the keys once one is pressed", !!(await game.control("KEYS")));
  await game.page.keyboard.press("Escape");
  check("Escape goes back to the title", !!(await on("menu")), (await game.state()).screen);

  await game.click("LET'S PLAY!  ▸");
  const dialog = await game.waitFor(async () => (await game.control({ name: "continue" })) ? true : null, 5000);
  check("a mouse click works as a tap (the resume dialog opens)", !!dialog, (await game.state()).screen);
  check("no error on the desktop page", game.errors.length === 0, game.errors.join(" | "));
  await game.page.close();
}

main()
  .catch((e) => check("the browser test runs to its end", false, e.stack || String(e)))
  .finally(() => {
    console.log(`${passed} passed, ${failed} failed`);
    process.exitCode = failed > 0 ? 1 : 0;
  });
