// Linked ahead of the game's own JavaScript (--pre-js): the player's data folder lives in the
// browser's IndexedDB, loaded before the game starts and handed back after every write.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function keepDataInTheBrowser() {
  const folder = '/data';
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency('stored data');
  FS.syncfs(true, function (error) {
    if (error) console.error('zelvorn: the stored data cannot be read: ' + error);
    removeRunDependency('stored data');
  });

  // Writes of one frame go to IndexedDB together, as soon as the frame has run; a write made
  // while a hand-over is under way follows it at once.
  let running = false;
  let pending = false;
  function handOver() {
    if (running) {
      pending = true;
      return;
    }
    running = true;
    FS.syncfs(false, function (error) {
      running = false;
      if (error) console.error('zelvorn: the stored data cannot be written: ' + error);
      Module['storedWrites'] = (Module['storedWrites'] || 0) + 1;
      if (pending) {
        pending = false;
        handOver();
      }
    });
  }
  let queued = false;
  function changed(path) {
    if (queued || !path || !path.startsWith(folder + '/')) return;
    queued = true;
    Promise.resolve().then(function () {
      queued = false;
      handOver();
    });
  }
  const write = FS.write;
  FS.write = function (stream) {
    const written = write.apply(FS, arguments);
    changed(stream.path);
    return written;
  };
  for (const name of ['unlink', 'rename', 'truncate']) {
    const original = FS[name];
    FS[name] = function (path) {
      const result = original.apply(FS, arguments);
      changed(String(path));  // the game names its data folder by its full path
      return result;
    };
  }
});
