// The child processes of run_program_node.cpp, started through node's child_process. A program
// under node has no fork or pipe of its own; node's synchronous calls stand in for them.
mergeInto(LibraryManager.library, {
  $korvelinRun: {
    words: function(pointers, count) {
      var words = [];
      for (var i = 0; i < count; ++i) {
        words.push(UTF8ToString(HEAP32[(pointers >> 2) + i]));
      }
      return words;
    },
    // node's own environment (the program's environ is emscripten's, not the process's), less
    // every locale variable, plus the NAME=value additions.
    environment: function(pointers, count) {
      var env = {};
      Object.keys(process.env).forEach(function(name) {
        if (!/^(LC_|LANG$|LANGUAGE$|LOCPATH$)/.test(name)) {
          env[name] = process.env[name];
        }
      });
      korvelinRun.words(pointers, count).forEach(function(entry) {
        var equals = entry.indexOf('=');
        env[entry.substring(0, equals)] = entry.substring(equals + 1);
      });
      return env;
    },
    exitCode: function(status, signal) {
      return status !== null ? status : 128 + require('os').constants.signals[signal];
    },
    sleep: function(milliseconds) {
      Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0, milliseconds);
    },
  },

  // Runs the command with the three files as its standard streams; returns its exit code, or
  // -1 when it cannot be started.
  korvelin_run_with_files__deps: ['$korvelinRun'],
  korvelin_run_with_files: function(words, count, additions, additionCount, input, output, error) {
    var fs = require('fs');
    var command = korvelinRun.words(words, count);
    var streams = [fs.openSync(UTF8ToString(input), 'r'),
                   fs.openSync(UTF8ToString(output), 'w', 384),
                   fs.openSync(UTF8ToString(error), 'w', 384)];
    var run = require('child_process').spawnSync(command[0], command.slice(1), {
      stdio: streams,
      env: korvelinRun.environment(additions, additionCount),
    });
    streams.forEach(function(fd) { fs.closeSync(fd); });
    return run.error ? -1 : korvelinRun.exitCode(run.status, run.signal);
  },

  // Starts the command with its standard input and output on two named pipes in `directory`
  // (a shell opens them for it and writes its exit code to `status` afterwards) and opens the
  // other ends here, without blocking; returns 0, or -1 when the pipes cannot be set up within
  // the guard time.
  korvelin_start_conversation__deps: ['$korvelinRun'],
  korvelin_start_conversation: function(words, count, additions, additionCount, directory,
                                        guardMilliseconds, ends) {
    var fs = require('fs');
    var childProcess = require('child_process');
    var folder = UTF8ToString(directory);
    if (childProcess.spawnSync('mkfifo', [folder + '/in', folder + '/out']).status !== 0) {
      return -1;
    }
    var script = 'd=$0; "$@" <"$d/in" >"$d/out"; echo $? >"$d/status.tmp"; ' +
                 'mv "$d/status.tmp" "$d/status"';
    var child = childProcess.spawn('sh', ['-c', script, folder].concat(
                                       korvelinRun.words(words, count)), {
      stdio: ['ignore', 'ignore', 'inherit'],
      env: korvelinRun.environment(additions, additionCount),
    });
    child.unref();
    var deadline = Date.now() + guardMilliseconds;
    var toChild = -1;
    // Opening the writing end without blocking fails until the shell opens the reading end.
    while (toChild < 0) {
      try {
        toChild = fs.openSync(folder + '/in', fs.constants.O_WRONLY | fs.constants.O_NONBLOCK);
      } catch (e) {
        if (e.code !== 'ENXIO' || Date.now() > deadline) {
          return -1;
        }
        korvelinRun.sleep(5);
      }
    }
    HEAP32[ends >> 2] = toChild;
    HEAP32[(ends >> 2) + 1] =
        fs.openSync(folder + '/out', fs.constants.O_RDONLY | fs.constants.O_NONBLOCK);
    return 0;
  },

  korvelin_write_all__deps: ['$korvelinRun'],
  korvelin_write_all: function(fd, data, size) {
    var fs = require('fs');
    for (var done = 0; done < size;) {
      try {
        done += fs.writeSync(fd, HEAPU8, data + done, size - done);
      } catch (e) {
        if (e.code !== 'EAGAIN') {
          return -1;
        }
        korvelinRun.sleep(1);
      }
    }
    return 0;
  },

  // Whatever the child has written, up to `size` bytes, waiting for some up to the guard time;
  // 0 when nothing came (a pipe not yet or no longer open reads as empty without blocking).
  korvelin_read_some__deps: ['$korvelinRun'],
  korvelin_read_some: function(fd, buffer, size, guardMilliseconds) {
    var fs = require('fs');
    var deadline = Date.now() + guardMilliseconds;
    for (;;) {
      try {
        var got = fs.readSync(fd, HEAPU8, buffer, size, null);
        if (got > 0) {
          return got;
        }
      } catch (e) {
        if (e.code !== 'EAGAIN') {
          return 0;
        }
      }
      if (Date.now() > deadline) {
        return 0;
      }
      korvelinRun.sleep(1);
    }
  },

  korvelin_close: function(fd) {
    require('fs').closeSync(fd);
  },

  // The exit code the shell wrote, waiting for it up to the guard time; -1 if none came.
  korvelin_wait_for_status__deps: ['$korvelinRun'],
  korvelin_wait_for_status: function(directory, guardMilliseconds) {
    var fs = require('fs');
    var path = UTF8ToString(directory) + '/status';
    var deadline = Date.now() + guardMilliseconds;
    while (!fs.existsSync(path)) {
      if (Date.now() > deadline) {
        return -1;
      }
      korvelinRun.sleep(5);
    }
    return parseInt(fs.readFileSync(path, 'utf8'), 10);
  },
});
