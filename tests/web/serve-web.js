// Serves a web build on a free port of 127.0.0.1 through scripts/serve-web,
// as the browser test and the browser's frame bench both need it: resolves
// with the server's process and its address once it listens.
const { spawn } = require('node:child_process');
const path = require('node:path');

const serveScript = path.resolve(__dirname, '../../scripts/serve-web');

function serveWeb(buildDir) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [serveScript, buildDir, '0', '127.0.0.1', '-q'], { stdio: ['ignore', 'pipe', 'inherit'] });
    server.on('error', reject);
    server.stdout.on('data', (chunk) => {
      const url = /http:\/\/\S+/.exec(chunk.toString());
      if (url) resolve({ server, url: url[0] });
    });
    server.on('exit', (code) => reject(new Error(`serve-web ended (${code})`)));
  });
}

module.exports = { serveWeb };
