// The page's sound (render/PageSound.h): one audio context, which plays the
// samples the game mixes. The game mixes ahead, on the page's main thread as
// it does everything, into a buffer that a sound worklet plays from on the
// browser's audio thread: a shared ring when the page may share memory (it
// is cross-origin isolated), blocks posted to the worklet otherwise. A frame
// slower than the buffer is long makes the buffer longer, so a slow phone
// trades a little delay for sound without crackles. A browser without
// worklets gets a script processor, which asks the game for each block as it
// plays it.
(function () {
  var RING_FRAMES = 16384;
  var FIRST_LEAD_FRAMES = 2048;  // about 45 ms
  var LEAD_STEP_FRAMES = 1024;
  var MOST_LEAD_FRAMES = 8192;
  var SCRIPT_PROCESSOR_FRAMES = 1024;
  var REPORT_FRAMES = 512;  // how often the worklet says what it played

  var sound = {
    context: null,
    // 'worklet, shared ring', 'worklet, posted blocks' or 'script processor'
    // once the output plays; 'none' before.
    path: 'none',
    played: 0,  // frames the output has played
    underruns: 0,  // blocks the worklet had to play short, once samples had come
    leadFrames: FIRST_LEAD_FRAMES,  // what the game mixes ahead of the worklet
  };
  var fed = false;
  var started = false;
  var worklet = null;  // {node, ring, indices} or {node, written}

  // Runs in the worklet's own scope: plays the mono samples it is given,
  // silence when it has none, and reports what it played.
  function soundWorklet() {
    class GelboundSound extends AudioWorkletProcessor {
      constructor(options) {
        super();
        var shared = options.processorOptions.shared;
        this.reportFrames = options.processorOptions.reportFrames;
        if (shared) {
          this.indices = new Int32Array(shared, 0, 2);  // read, write
          this.ring = new Float32Array(shared, 8);
        } else {
          this.blocks = [];
          this.offset = 0;
          this.port.onmessage = (event) => this.blocks.push(event.data);
        }
        this.played = 0;
        this.underruns = 0;
        this.begun = false;
        this.framesSinceReport = 0;
      }

      fromRing(out) {
        var size = this.ring.length;
        var read = this.indices[0];
        var buffered = (Atomics.load(this.indices, 1) - read + size) % size;
        var count = Math.min(out.length, buffered);
        var first = Math.min(count, size - read);
        out.set(this.ring.subarray(read, read + first));
        out.set(this.ring.subarray(0, count - first), first);
        Atomics.store(this.indices, 0, (read + count) % size);
        return count;
      }

      fromBlocks(out) {
        var count = 0;
        while (count < out.length && this.blocks.length) {
          var block = this.blocks[0];
          var taken = Math.min(out.length - count, block.length - this.offset);
          out.set(block.subarray(this.offset, this.offset + taken), count);
          count += taken;
          this.offset += taken;
          if (this.offset === block.length) {
            this.blocks.shift();
            this.offset = 0;
          }
        }
        return count;
      }

      process(inputs, outputs) {
        var out = outputs[0][0];
        var count = this.ring ? this.fromRing(out) : this.fromBlocks(out);
        if (count < out.length) {
          out.fill(0, count);
          if (this.begun) this.underruns++;
        }
        this.begun = this.begun || count > 0;
        this.played += count;
        this.framesSinceReport += out.length;
        if (this.framesSinceReport >= this.reportFrames) {
          this.framesSinceReport = 0;
          this.port.postMessage({ played: this.played, underruns: this.underruns });
        }
        return true;
      }
    }
    registerProcessor('gelbound-sound', GelboundSound);
  }

  // The game's next `frames` samples, or null when it feeds none.
  function mix(frames) {
    var at = fed ? Module._GelboundMixSound(frames) : 0;
    return at ? HEAPF32.subarray(at >> 2, (at >> 2) + frames) : null;
  }

  function topUp() {
    if (!worklet) return;
    if (worklet.ring) {
      var size = worklet.ring.length;
      var write = worklet.indices[1];
      var buffered = (write - Atomics.load(worklet.indices, 0) + size) % size;
      var wanted = Math.min(sound.leadFrames, size - 1) - buffered;
      var samples = wanted > 0 && mix(wanted);
      if (!samples) return;
      var first = Math.min(wanted, size - write);
      worklet.ring.set(samples.subarray(0, first), write);
      worklet.ring.set(samples.subarray(first), 0);
      Atomics.store(worklet.indices, 1, (write + wanted) % size);
    } else {
      // What the worklet last said it played is up to a report behind.
      var missing = sound.leadFrames + REPORT_FRAMES - (worklet.written - sound.played);
      var block = missing > 0 && mix(missing);
      if (!block) return;
      var posted = new Float32Array(block);
      worklet.written += missing;
      worklet.node.port.postMessage(posted, [posted.buffer]);
    }
  }

  function heard(report) {
    if (report.underruns > sound.underruns) {
      sound.leadFrames = Math.min(sound.leadFrames + LEAD_STEP_FRAMES, MOST_LEAD_FRAMES);
    }
    sound.played = report.played;
    sound.underruns = report.underruns;
    topUp();
  }

  function startWorklet() {
    var context = sound.context;
    var shared = self.crossOriginIsolated && typeof SharedArrayBuffer === 'function'
      ? new SharedArrayBuffer(8 + 4 * RING_FRAMES) : null;
    var node = new AudioWorkletNode(context, 'gelbound-sound', {
      numberOfInputs: 0,
      numberOfOutputs: 1,
      outputChannelCount: [1],
      processorOptions: { shared: shared, reportFrames: REPORT_FRAMES },
    });
    worklet = shared ? { node: node, indices: new Int32Array(shared, 0, 2), ring: new Float32Array(shared, 8) }
      : { node: node, written: 0 };
    node.port.onmessage = function (event) { heard(event.data); };
    node.connect(context.destination);
    sound.path = shared ? 'worklet, shared ring' : 'worklet, posted blocks';
    topUp();
  }

  function startScriptProcessor() {
    var node = sound.context.createScriptProcessor(SCRIPT_PROCESSOR_FRAMES, 0, 1);
    node.onaudioprocess = function (event) {
      var out = event.outputBuffer.getChannelData(0);
      var samples = mix(out.length);
      if (samples) out.set(samples);
      else out.fill(0);
      sound.played += out.length;
    };
    node.connect(sound.context.destination);
    sound.path = 'script processor';
  }

  function startOutput() {
    var context = sound.context;
    if (!window.AudioWorkletNode || !context.audioWorklet) {
      startScriptProcessor();
      return;
    }
    var source = URL.createObjectURL(new Blob(['(' + soundWorklet + ')();'], { type: 'text/javascript' }));
    context.audioWorklet.addModule(source).then(startWorklet, function (error) {
      console.warn('gelbound: no sound worklet, the sound plays through a script processor: ' + error);
      startScriptProcessor();
    }).finally(function () { URL.revokeObjectURL(source); });
  }

  // The sound starts only from a tap or a key press, and not every event of
  // a tap counts (a touchstart does not; the game takes the touch, so no
  // mousedown follows): every later one tries again while the sound is not
  // running, which also brings it back after a phone call cut it off.
  function startSound() {
    var context = sound.context;
    if (context && context.state !== 'running' && context.state !== 'closed' && document.visibilityState === 'visible') {
      context.resume().catch(function () {});
    }
  }
  ['touchend', 'pointerup', 'click', 'keydown'].forEach(function (type) {
    document.addEventListener(type, startSound, true);
  });
  // Out of sight the sound is suspended, and back in sight it resumes.
  document.addEventListener('visibilitychange', function () {
    var context = sound.context;
    if (document.visibilityState !== 'visible') {
      if (context && context.state === 'running') context.suspend();
    } else {
      startSound();
    }
  });

  Module.gelbound.sound = sound;
  // Made while the game's code still compiles, off the way to its first frame.
  var Context = window.AudioContext || window.webkitAudioContext;
  try {
    if (Context) sound.context = new Context({ latencyHint: 'interactive' });
  } catch (error) {
    console.warn('gelbound: no sound: ' + error);
  }
  // The audio context's sample rate, or 0 when the browser has none.
  Module.gelbound.openSound = function () { return sound.context ? sound.context.sampleRate : 0; };
  Module.gelbound.feedSound = function (on) {
    fed = !!on;
    if (fed && !started) {
      started = true;
      startOutput();
    }
  };
})();
