// Starts the object-store server on loopback for the cloud-save integration test, creates the classes the
// game uses, a few developer names and the base configuration, then prints "ready". Everything comes from
// the environment: BACKEND_PORT, BACKEND_DATABASE, BACKEND_APP_ID, BACKEND_CLIENT_KEY, BACKEND_MASTER_KEY.
const { ParseServer } = require('parse-server');

const port = Number(process.env.BACKEND_PORT);
const serverURL = `http://127.0.0.1:${port}/parse`;
const appId = process.env.BACKEND_APP_ID;
const masterKey = process.env.BACKEND_MASTER_KEY;

async function master(method, path, body) {
  const answer = await fetch(serverURL + path, {
    method,
    headers: {
      'X-Parse-Application-Id': appId,
      'X-Parse-Master-Key': masterKey,
      'Content-Type': 'application/json',
    },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  if (!answer.ok) throw new Error(`${method} ${path}: ${answer.status} ${await answer.text()}`);
  return answer.json();
}

async function main() {
  await ParseServer.startApp({
    databaseURI: process.env.BACKEND_DATABASE,
    appId,
    masterKey,
    maintenanceKey: masterKey + '-maintenance',
    clientKey: process.env.BACKEND_CLIENT_KEY,
    serverURL,
    mountPath: '/parse',
    host: '127.0.0.1',
    port,
    logsFolder: null,
    silent: true,
  });
  for (let i = 0; i < 50; ++i) {
    try {
      const health = await fetch(serverURL + '/health');
      if (health.ok) break;
    } catch (e) {
      // not up yet
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  await master('POST', '/schemas/DevTeam', { className: 'DevTeam', fields: { name: { type: 'String' } } });
  await master('POST', '/schemas/Saves', {
    className: 'Saves',
    fields: {
      name: { type: 'String' },
      version: { type: 'String' },
      level: { type: 'Number' },
      savedData: { type: 'String' },
    },
  });
  for (const name of ['ann', 'bo"b&where={}']) await master('POST', '/classes/DevTeam', { name });
  await master('PUT', '/config', { params: { base_config: '{"answer":42}' } });
  console.log('ready');
}

main().catch((error) => {
  console.error(String(error && error.message ? error.message : error));
  process.exit(1);
});
