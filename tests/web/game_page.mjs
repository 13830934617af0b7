// One browser tab with the game: loading it, reading its state through the page's test hook
// (Module.tumbraState()), and tapping or clicking its controls by their text or name.
//
// The page is read through the DevTools protocol without a user gesture: puppeteer's own
// evaluate counts as one, which would let sound start before the first touch.
const LOAD_MS = 90000;

export class GamePage {
  static async open(browser, viewport) {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    const game = new GamePage(page, await page.createCDPSession());
    page.on("pageerror", (e) => game.errors.push(`page error: ${e.message}`));
    page.on("console", (m) => {
      if (m.type() === "error") game.errors.push(`console error: ${m.text()}`);
    });
    return game;
  }

  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    this.errors = [];
  }

  // The value of a JavaScript expression on the page (awaited when it is a promise).
  async evaluate(expression) {
    const { result, exceptionDetails } = await this.cdp.send("Runtime.evaluate", {
      expression, returnByValue: true, awaitPromise: true, userGesture: false,
    });
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
    return result.value;
  }

  // Opens `url` (or reloads, for null) and waits for the first drawn frame; returns the time
  // from navigation to that frame in milliseconds.
  async load(url) {
    if (url) await this.page.goto(url, { waitUntil: "load" });
    else await this.page.reload({ waitUntil: "load" });
    const mark = 'performance.getEntriesByName("tumbra-first-frame")[0]?.startTime ?? null';
    const ms = await this.waitFor(() => this.evaluate(mark).catch(() => null), LOAD_MS);
    if (ms === null) throw new Error("no frame drawn");
    return ms;
  }

  async state() {
    return JSON.parse(await this.evaluate("Module.tumbraState()"));
  }

  async audio() {
    return this.evaluate(`(() => {
      const a = Module.tumbraAudio;
      return a ? { state: a.ctx.state, frames: a.frames, peak: a.peak, output: a.output, latency: a.latency() } : null;
    })()`);
  }

  async savedRun() {
    const text = await this.evaluate('localStorage.getItem("tumbra/run.json")');
    return text ? JSON.parse(text) : null;
  }

  // The visible control with this text (or {name}), or null.
  async control(what) {
    return this.find(await this.state(), what);
  }

  find({ controls }, what) {
    const match = typeof what === "string" ? (c) => c.text === what : (c) => c.name === what.name;
    return controls.find((c) => match(c) && c.w > 0 && c.h > 0) || null;
  }

  // The centre of the control once nothing but ambience moves (a screen may be sliding in).
  async centreOf(what) {
    let last = null;
    const c = await this.waitFor(async () => {
      const state = await this.state();
      last = this.find(state, what);
      return last && !state.moving ? last : null;
    }, 2000) || last;
    if (!c) throw new Error(`no control ${JSON.stringify(what)} on ${(await this.state()).screen}`);
    return { x: c.x + c.w / 2, y: c.y + c.h / 2 };
  }

  // Drags the page up until the control's centre is in the window: a long page (the settings on
  // a phone) scrolls, and a tap below its fold would land outside the page.
  async scrollTo(what) {
    const { height, width } = this.page.viewport();
    const touch = (type, points) => this.cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
    for (let i = 0; i < 8; ++i) {
      const { y } = await this.centreOf(what);
      if (y > 8 && y < height - 8) return;
      const x = width / 2, from = y > height ? 0.7 * height : 0.3 * height;
      const to = y > height ? 0.3 * height : 0.7 * height;
      await GamePage.touching(async () => {
        await touch("touchStart", [{ x, y: from, id: 0 }]);
        for (let k = 1; k <= 8; ++k) {
          await touch("touchMove", [{ x, y: from + ((to - from) * k) / 8, id: 0 }]);
          await this.browserFrames(1);
        }
        await touch("touchEnd", []);
      });
    }
  }

  async tap(what) {
    await this.scrollTo(what);
    const { x, y } = await this.centreOf(what);
    // The lift is sent with the touch, not after the page has taken it: on a busy machine a
    // frame drawn in between would make the tap a long press.
    const touch = (type, points) => this.cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
    await GamePage.touching(() => Promise.all([touch("touchStart", [{ x, y, id: 0 }]), touch("touchEnd", [])]));
  }

  // Runs `touch`, which sends touches, after any other page's: the browser keeps one state of
  // the touches it is sent, so two pages touched at once lose taps.
  static touching(touch) {
    const done = GamePage.lastTouch.then(touch);
    GamePage.lastTouch = done.catch(() => {});
    return done;
  }
  static lastTouch = Promise.resolve();

  async click(what) {
    const { x, y } = await this.centreOf(what);
    await this.page.mouse.click(x, y);
  }

  // Waits for `count` animation frames of the browser (about 17 ms each at 60 Hz): long enough
  // for a game that draws to be seen drawing, with no fixed sleep.
  async browserFrames(count) {
    return this.evaluate(`new Promise((done) => {
      let ticks = 0;
      const tick = () => (++ticks >= ${count} ? done(ticks) : requestAnimationFrame(tick));
      requestAnimationFrame(tick);
    })`);
  }

  // Polls `probe` until it gives something other than null or undefined; null after `ms`.
  async waitFor(probe, ms) {
    const end = Date.now() + ms;
    for (;;) {
      const value = await probe();
      if (value !== null && value !== undefined) return value;
      if (Date.now() > end) return null;
      await new Promise((r) => setTimeout(r, 50));
    }
  }

  // The state once its screen key passes `test` (the last state seen after five seconds).
  async waitForScreen(test) {
    let last = null;
    const found = await this.waitFor(async () => {
      last = await this.state();
      return test(last.screen) ? last : null;
    }, 5000);
    return found || last;
  }
}
