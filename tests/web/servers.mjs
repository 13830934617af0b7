// The two loopback servers of the browser test: the site, as a static web host serves it, and a
// stand-in statistics server that records what the game POSTs and answers cross-origin requests
// as a real one must.
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize, sep } from "node:path";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
};

function listen(server, port) {
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => resolve(server));
  });
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Serves the folder `root` at http://127.0.0.1:<port>/ (a free port when 0), as a static host
// does. `served` lists each answer's path and size; `site.root` may change (a redeploy). With
// `throttle` ({ bitsPerSecond, roundTripMs }) every answer waits a round trip and all of them
// share the one bandwidth, as on a phone's slow connection.
export async function serveSite(root, port = 0, throttle = null) {
  const site = { root, served: [] };
  let busyUntil = 0;
  async function send(res, body) {
    if (!throttle) return res.end(body);
    await sleep(throttle.roundTripMs);
    const CHUNK = 16384;
    for (let at = 0; at < body.length; at += CHUNK) {
      const chunk = body.subarray(at, at + CHUNK);
      const start = Math.max(Date.now(), busyUntil);
      busyUntil = start + (chunk.length * 8 * 1000) / throttle.bitsPerSecond;
      await sleep(busyUntil - Date.now());
      res.write(chunk);
    }
    res.end();
  }
  const server = createServer(async (req, res) => {
    const path = decodeURIComponent(new URL(req.url, "http://x").pathname);
    const file = normalize(join(site.root, path.endsWith("/") ? path + "index.html" : path));
    if (!file.startsWith(normalize(site.root) + sep)) {
      res.writeHead(403).end();
      return;
    }
    let body;
    try {
      body = await readFile(file);
    } catch {
      res.writeHead(404).end();
      return;
    }
    site.served.push({ path, bytes: body.length });
    res.writeHead(200, { "Content-Type": TYPES[extname(file)] || "application/octet-stream", "Content-Length": body.length });
    await send(res, body).catch(() => {});
  });
  await listen(server, port);
  return Object.assign(site, { server, url: `http://127.0.0.1:${server.address().port}/` });
}

// Records every JSON body POSTed to /api/send; answers each with `status` (200 unless changed).
export async function serveStats(port) {
  const received = [];
  const state = { received, status: 200 };
  const cors = {
    "Access-Control-Allow-Origin": "*",
    "Access-Control-Allow-Methods": "POST, OPTIONS",
    "Access-Control-Allow-Headers": "Content-Type",
    "Access-Control-Max-Age": "600",
  };
  const server = createServer((req, res) => {
    if (req.method === "OPTIONS") {
      res.writeHead(204, cors).end();
      return;
    }
    if (req.method !== "POST" || req.url !== "/api/send") {
      res.writeHead(404, cors).end();
      return;
    }
    const chunks = [];
    req.on("data", (c) => chunks.push(c));
    req.on("end", () => {
      const text = Buffer.concat(chunks).toString("utf8");
      let body = null;
      try { body = JSON.parse(text); } catch { body = { unparsed: text }; }
      received.push({ contentType: req.headers["content-type"], body });
      res.writeHead(state.status, { ...cors, "Content-Type": "application/json" }).end("{}");
    });
  });
  await listen(server, port);
  state.server = server;
  return state;
}
