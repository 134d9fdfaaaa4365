// The page's stored files (the settings and the best run) live in the browser's IndexedDB: read in
// before the program starts, and written back as a whole by Module.reefStorageSync, which the
// program calls when the page is hidden and when a run ends, and which runs every few seconds too
// (a phone may kill a tab it never hid). Each file is replaced whole in the page's memory before
// it is written back, so the database holds whole old or whole new files.
(function () {
  var folder = '/data';
  var syncing = false;
  var again = false;
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    ENV.XDG_DATA_HOME = folder;
    addRunDependency('stored files');
    FS.syncfs(true, function (error) {
      if (error) console.warn('Stored settings could not be read: ' + error);
      removeRunDependency('stored files');
    });
  });
  Module.reefStorageSync = function () {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      Module.reefStorageSyncs = (Module.reefStorageSyncs || 0) + 1;
      if (error) console.warn('Settings could not be stored: ' + error);
      if (again) {
        again = false;
        Module.reefStorageSync();
      }
    });
  };
  setInterval(function () {
    if (typeof FS !== 'undefined' && Module.calledRun) Module.reefStorageSync();
  }, 5000);
})();
