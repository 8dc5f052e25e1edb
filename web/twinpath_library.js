// Every browser call of the game: the canvas, Web Audio, localStorage, the frame loop and the page's
// events. The C++ side (src/platform/web) sees plain functions; the page (index.html) loads the atlas
// and the font and hands them over in Module.twinpath before the game starts.
mergeInto(LibraryManager.library, {
  $TP: {
    canvas: null,
    ctx: null,
    sources: [],      // drawable pictures: the atlas sheets first, then uploaded pixel pictures
    scratch: null,    // a canvas to read atlas parts back from (for pictures the game composes)
    tinted: null,     // made in tp_setup: the library's objects are written out as literals
    frameRequested: false,
    timer: 0,
    audio: null,      // {context, master, buses: {SFX, BGM}}
    clips: null,      // name -> {bus, rate, channels, data: Float32Array[], loop, buffer}
    voices: [],       // {bus, source, gain}
    musicWanted: [],
    busGain: {SFX: 1, BGM: 1},
    masterGain: 1,
    colour: function (r, g, b, a) {
      return 'rgba(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) + ',' + a + ')';
    },
    // The picture's part, tinted (multiplied) by r, g, b: made once per part and colour, and kept.
    tintedPart: function (source, sx, sy, sw, sh, r, g, b) {
      var key = source + ':' + sx + ':' + sy + ':' + sw + ':' + sh + ':' + r.toFixed(3) + ':' + g.toFixed(3) + ':' + b.toFixed(3);
      var part = TP.tinted.get(key);
      if (part) return part;
      if (TP.tinted.size > 512) TP.tinted.clear();
      part = document.createElement('canvas');
      part.width = Math.max(1, Math.ceil(sw));
      part.height = Math.max(1, Math.ceil(sh));
      var c = part.getContext('2d');
      c.drawImage(TP.sources[source], sx, sy, sw, sh, 0, 0, part.width, part.height);
      c.globalCompositeOperation = 'multiply';
      c.fillStyle = TP.colour(r, g, b, 1);
      c.fillRect(0, 0, part.width, part.height);
      c.globalCompositeOperation = 'destination-in';
      c.drawImage(TP.sources[source], sx, sy, sw, sh, 0, 0, part.width, part.height);
      TP.tinted.set(key, part);
      return part;
    },
    requestFrame: function () {
      if (TP.frameRequested) return;
      TP.frameRequested = true;
      requestAnimationFrame(function (now) {
        TP.frameRequested = false;
        Module['_tp_frame'](now);
        // The game's first picture is up: the page's splash makes way.
        var started = Module['twinpath'].onFirstFrame;
        if (started) {
          Module['twinpath'].onFirstFrame = null;
          started();
        }
      });
    },
    unlockAudio: function () {
      if (TP.audio || typeof AudioContext === 'undefined') {
        if (TP.audio && TP.audio.context.state === 'suspended') TP.audio.context.resume();
        return;
      }
      var context = new AudioContext();
      var master = context.createGain();
      master.gain.value = TP.masterGain;
      master.connect(context.destination);
      var buses = {};
      ['SFX', 'BGM'].forEach(function (name) {
        buses[name] = context.createGain();
        buses[name].gain.value = TP.busGain[name];
        buses[name].connect(master);
      });
      TP.audio = {context: context, master: master, buses: buses};
      TP.clips.forEach(function (clip, name) {
        if (clip.loop && clip.bus === 'BGM') TP.start(name, 1);
      });
    },
    bufferOf: function (clip) {
      if (clip.buffer) return clip.buffer;
      var frames = clip.data[0].length;
      clip.buffer = TP.audio.context.createBuffer(clip.channels, frames, clip.rate);
      for (var c = 0; c < clip.channels; ++c) clip.buffer.copyToChannel(clip.data[c], c);
      return clip.buffer;
    },
    start: function (name, factor) {
      var clip = TP.clips.get(name);
      if (!clip || !TP.audio) return;
      var source = TP.audio.context.createBufferSource();
      source.buffer = TP.bufferOf(clip);
      source.loop = clip.loop;
      var gain = TP.audio.context.createGain();
      gain.gain.value = factor;
      source.connect(gain);
      gain.connect(TP.audio.buses[clip.bus]);
      var voice = {bus: clip.bus, source: source};
      TP.voices.push(voice);
      source.onended = function () {
        var i = TP.voices.indexOf(voice);
        if (i >= 0) TP.voices.splice(i, 1);
      };
      source.start();
    },
  },

  tp_setup__deps: ['$TP'],
  tp_setup: function () {
    var given = Module['twinpath'];
    TP.canvas = given.canvas;
    TP.ctx = TP.canvas.getContext('2d', {alpha: false});
    TP.sources = given.sheets.slice();
    TP.tinted = new Map();
    TP.clips = new Map();
    TP.voices = [];
    TP.busGain = {SFX: 1, BGM: 1};
  },

  tp_atlas_json__deps: ['$TP', '$stringToNewUTF8'],
  tp_atlas_json: function () {
    return stringToNewUTF8(Module['twinpath'].atlasJson);
  },

  tp_query_string__deps: ['$stringToNewUTF8'],
  tp_query_string: function () {
    return stringToNewUTF8(location.search);
  },

  // The browser's languages, most wanted first, as one "de-DE:de:en" list.
  tp_languages__deps: ['$stringToNewUTF8'],
  tp_languages: function () {
    var list = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
    return stringToNewUTF8(Array.prototype.join.call(list, ':'));
  },

  tp_console_line: function (text) {
    console.log(UTF8ToString(text));
  },

  tp_now_ms: function () {
    return performance.now();
  },

  tp_css_width__deps: ['$TP'],
  tp_css_width: function () { return TP.canvas.clientWidth; },
  tp_css_height__deps: ['$TP'],
  tp_css_height: function () { return TP.canvas.clientHeight; },
  tp_pixel_ratio: function () { return window.devicePixelRatio || 1; },

  tp_resize__deps: ['$TP'],
  tp_resize: function (width, height) {
    if (TP.canvas.width !== width) TP.canvas.width = width;
    if (TP.canvas.height !== height) TP.canvas.height = height;
    TP.ctx.imageSmoothingEnabled = true;
    TP.ctx.imageSmoothingQuality = 'high';
  },

  tp_request_frame__deps: ['$TP'],
  tp_request_frame: function () { TP.requestFrame(); },

  // A frame after `ms` (none pending: nothing at all is scheduled).
  tp_frame_after__deps: ['$TP'],
  tp_frame_after: function (ms) {
    clearTimeout(TP.timer);
    TP.timer = setTimeout(function () { TP.requestFrame(); }, ms);
  },
  tp_cancel_timer__deps: ['$TP'],
  tp_cancel_timer: function () { clearTimeout(TP.timer); TP.timer = 0; },

  tp_clip__deps: ['$TP'],
  tp_clip: function (x, y, w, h) {
    TP.ctx.save();
    TP.ctx.beginPath();
    TP.ctx.rect(x, y, w, h);
    TP.ctx.clip();
  },
  tp_unclip__deps: ['$TP'],
  tp_unclip: function () { TP.ctx.restore(); },

  // The cached layer's picture: an opaque offscreen canvas of the canvas's size. Between begin and end
  // every drawing call draws into it; copy puts a part of it back on the page's canvas.
  tp_layer_begin__deps: ['$TP'],
  tp_layer_begin: function (width, height) {
    var layer = TP.layer;
    if (!layer) {
      var canvas = document.createElement('canvas');
      layer = TP.layer = {ctx: canvas.getContext('2d', {alpha: false}), page: TP.ctx};
    }
    if (layer.ctx.canvas.width !== width || layer.ctx.canvas.height !== height) {
      layer.ctx.canvas.width = width;
      layer.ctx.canvas.height = height;
    }
    layer.ctx.imageSmoothingEnabled = true;
    layer.ctx.imageSmoothingQuality = 'high';
    layer.page = TP.ctx;
    TP.ctx = layer.ctx;
  },
  tp_layer_end__deps: ['$TP'],
  tp_layer_end: function () { if (TP.layer) TP.ctx = TP.layer.page; },
  tp_layer_copy__deps: ['$TP'],
  tp_layer_copy: function (x, y, w, h) {
    if (!TP.layer) return;
    var ctx = TP.ctx;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.drawImage(TP.layer.ctx.canvas, x, y, w, h, x, y, w, h);
  },

  tp_fill_rect__deps: ['$TP'],
  tp_fill_rect: function (x, y, w, h, r, g, b, a) {
    var ctx = TP.ctx;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = TP.colour(r, g, b, a);
    ctx.fillRect(x, y, w, h);
  },

  // A solid rectangle of w x h in the space the matrix places (y down).
  tp_fill_quad__deps: ['$TP'],
  tp_fill_quad: function (ma, mb, mc, md, me, mf, w, h, r, g, b, a) {
    var ctx = TP.ctx;
    ctx.setTransform(ma, mb, mc, md, me, mf);
    ctx.globalAlpha = 1;
    ctx.fillStyle = TP.colour(r, g, b, a);
    ctx.fillRect(0, 0, w, h);
  },

  // Part (sx, sy, sw, sh) of a picture over w x h in the space the matrix places, tinted and faded.
  tp_draw_image__deps: ['$TP'],
  tp_draw_image: function (source, sx, sy, sw, sh, ma, mb, mc, md, me, mf, w, h, r, g, b, a) {
    var ctx = TP.ctx;
    var picture = TP.sources[source];
    if (!picture) return;
    ctx.setTransform(ma, mb, mc, md, me, mf);
    ctx.globalAlpha = a;
    if (r < 0.999 || g < 0.999 || b < 0.999) {
      ctx.drawImage(TP.tintedPart(source, sx, sy, sw, sh, r, g, b), 0, 0, w, h);
    } else {
      ctx.drawImage(picture, sx, sy, sw, sh, 0, 0, w, h);
    }
  },

  tp_measure_text__deps: ['$TP'],
  tp_measure_text: function (text, pixels, bold) {
    var ctx = TP.ctx;
    ctx.font = (bold ? 'bold ' : '') + pixels + 'px Comfortaa';
    var lines = UTF8ToString(text).split('\n');
    var widest = 0;
    for (var i = 0; i < lines.length; ++i) widest = Math.max(widest, ctx.measureText(lines[i]).width);
    return widest;
  },

  // The text's lines with their block centred on the origin of the matrix's space (y down), aligned
  // on x = 0 (align 0 left, 1 centre, 2 right).
  tp_draw_text__deps: ['$TP'],
  tp_draw_text: function (text, pixels, bold, align, lineHeight, ma, mb, mc, md, me, mf, r, g, b, a) {
    var ctx = TP.ctx;
    ctx.setTransform(ma, mb, mc, md, me, mf);
    ctx.globalAlpha = 1;
    ctx.font = (bold ? 'bold ' : '') + pixels + 'px Comfortaa';
    ctx.textAlign = align === 0 ? 'left' : align === 2 ? 'right' : 'center';
    ctx.textBaseline = 'middle';
    ctx.fillStyle = TP.colour(r, g, b, a);
    var lines = UTF8ToString(text).split('\n');
    var top = -(lines.length - 1) * lineHeight / 2;
    for (var i = 0; i < lines.length; ++i) ctx.fillText(lines[i], 0, top + i * lineHeight);
  },

  // A picture the game made in memory (0xRRGGBBAA words), drawable from then on by the returned id.
  tp_upload_pixels__deps: ['$TP'],
  tp_upload_pixels: function (pixels, width, height) {
    var picture = document.createElement('canvas');
    picture.width = width;
    picture.height = height;
    var c = picture.getContext('2d');
    var image = c.createImageData(width, height);
    var words = HEAPU32.subarray(pixels >> 2, (pixels >> 2) + width * height);
    var out = image.data;
    for (var i = 0; i < words.length; ++i) {
      var p = words[i];
      out[4 * i] = p >>> 24;
      out[4 * i + 1] = (p >>> 16) & 255;
      out[4 * i + 2] = (p >>> 8) & 255;
      out[4 * i + 3] = p & 255;
    }
    c.putImageData(image, 0, 0);
    var id = TP.sources.indexOf(null, Module['twinpath'].sheets.length);
    if (id < 0) id = TP.sources.length;
    TP.sources[id] = picture;
    return id;
  },
  tp_release_pixels__deps: ['$TP'],
  tp_release_pixels: function (id) {
    if (id >= Module['twinpath'].sheets.length) TP.sources[id] = null;
  },

  // Copies a part of an atlas sheet into `out` as 0xRRGGBBAA words (only that part is read back).
  tp_read_sheet__deps: ['$TP'],
  tp_read_sheet: function (sheet, x, y, width, height, out) {
    var scratch = TP.scratch;
    if (!scratch) {
      scratch = TP.scratch = document.createElement('canvas').getContext('2d', {willReadFrequently: true});
    }
    if (scratch.canvas.width < width || scratch.canvas.height < height) {
      scratch.canvas.width = Math.max(scratch.canvas.width, width);
      scratch.canvas.height = Math.max(scratch.canvas.height, height);
    }
    scratch.clearRect(0, 0, width, height);
    scratch.drawImage(Module['twinpath'].sheets[sheet], x, y, width, height, 0, 0, width, height);
    var rgba = new Uint32Array(scratch.getImageData(0, 0, width, height).data.buffer);
    var words = HEAPU32.subarray(out >> 2, (out >> 2) + width * height);
    for (var i = 0; i < rgba.length; ++i) {
      var p = rgba[i];  // bytes R, G, B, A: a little-endian word 0xAABBGGRR
      words[i] = ((p & 255) << 24 | ((p >>> 8) & 255) << 16 | ((p >>> 16) & 255) << 8 | p >>> 24) >>> 0;
    }
  },
  tp_forget_sheet_pixels__deps: ['$TP'],
  tp_forget_sheet_pixels: function () { TP.scratch = null; },

  tp_audio_register__deps: ['$TP'],
  tp_audio_register: function (name, bus, rate, channels, samples, count, loop) {
    var key = UTF8ToString(name);
    var pcm = HEAP16.subarray(samples >> 1, (samples >> 1) + count);
    var frames = Math.floor(count / channels);
    var data = [];
    for (var c = 0; c < channels; ++c) {
      var channel = new Float32Array(frames);
      for (var f = 0; f < frames; ++f) channel[f] = pcm[f * channels + c] / 32768;
      data.push(channel);
    }
    var clip = {bus: UTF8ToString(bus), rate: rate, channels: channels, data: data, loop: !!loop, buffer: null};
    TP.clips.set(key, clip);
    if (TP.audio && clip.loop && clip.bus === 'BGM') TP.start(key, 1);
  },
  tp_audio_play__deps: ['$TP'],
  tp_audio_play: function (name, factor) { TP.start(UTF8ToString(name), factor); },
  tp_audio_stop_bus__deps: ['$TP'],
  tp_audio_stop_bus: function (bus) {
    var name = UTF8ToString(bus);
    TP.voices.filter(function (v) { return v.bus === name; }).forEach(function (v) {
      try { v.source.stop(); } catch (e) { /* never started */ }
    });
  },
  tp_audio_volume__deps: ['$TP'],
  tp_audio_volume: function (bus, volume) {
    var name = UTF8ToString(bus);
    if (name === '') {
      TP.masterGain = volume;
      if (TP.audio) TP.audio.master.gain.value = volume;
    } else {
      TP.busGain[name] = volume;
      if (TP.audio && TP.audio.buses[name]) TP.audio.buses[name].gain.value = volume;
    }
  },

  tp_storage_get__deps: ['$stringToNewUTF8'],
  tp_storage_get: function (key) {
    var value = null;
    try { value = localStorage.getItem(UTF8ToString(key)); } catch (e) { value = null; }
    return value === null ? 0 : stringToNewUTF8(value);
  },
  tp_storage_set: function (key, value) {
    try {
      localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
      return 1;
    } catch (e) {
      return 0;
    }
  },
  tp_storage_remove: function (key) {
    try { localStorage.removeItem(UTF8ToString(key)); } catch (e) { /* storage off */ }
  },

  // Leaves the game as an app's back leaves it: for the page before it, as the back gesture would have
  // without the game's entry, or, with none before, the page closes.
  tp_leave_page__deps: ['$TP'],
  tp_leave_page: function () {
    if (TP.firstEntry) window.close(); else history.go(-2);
  },

  // Today's result to the clipboard or the share sheet; the game hears how it went (0 done, 1 the
  // player cancelled, 2 refused) through _tp_offer_done.
  $tpOffer: function (id, promise, what) {
    promise.then(function () { Module['_tp_offer_done'](id, 0); }, function (e) {
      var cancelled = e && e.name === 'AbortError';
      if (!cancelled) console.warn('twinpath: ' + what + ' refused: ' + e);
      Module['_tp_offer_done'](id, cancelled ? 1 : 2);
    });
  },
  tp_copy_text__deps: ['$tpOffer'],
  tp_copy_text: function (text, id) {
    var value = UTF8ToString(text);
    var clipboard = navigator.clipboard;
    tpOffer(id, clipboard && clipboard.writeText ? clipboard.writeText(value) : Promise.reject(new Error('no clipboard')),
            'copy');
  },
  tp_can_share: function () { return typeof navigator.share === 'function' ? 1 : 0; },
  tp_share_text__deps: ['$tpOffer'],
  tp_share_text: function (text, id) {
    var value = UTF8ToString(text);
    tpOffer(id, navigator.share({text: value}), 'share');
  },

  tp_open_url: function (url) {
    window.open(UTF8ToString(url), '_blank', 'noopener');
  },

  // The page's events, handed to the game as they come (see web_host.cpp).
  tp_listen__deps: ['$TP'],
  tp_listen: function () {
    var canvas = TP.canvas;
    var point = function (e) {
      var box = canvas.getBoundingClientRect();
      return [e.clientX - box.left, e.clientY - box.top];
    };
    canvas.addEventListener('pointerdown', function (e) {
      TP.unlockAudio();
      var p = point(e);
      Module['_tp_pointer'](0, p[0], p[1], e.isPrimary ? 1 : 0);
      e.preventDefault();
    });
    canvas.addEventListener('pointerup', function (e) {
      var p = point(e);
      Module['_tp_pointer'](1, p[0], p[1], e.isPrimary ? 1 : 0);
      e.preventDefault();
    });
    canvas.addEventListener('pointercancel', function (e) {
      Module['_tp_pointer'](2, 0, 0, e.isPrimary ? 1 : 0);
    });
    canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    // The key's name (KeyboardEvent.key) goes to the game, which keeps its own keys (web_input.cpp).
    var keyName = Module['_tp_key_name']();
    var key = function (down) {
      return function (e) {
        if (e.ctrlKey || e.metaKey || e.altKey || e.key.length > 16) return;
        stringToUTF8(e.key, keyName, 32);
        TP.unlockAudio();
        if (Module['_tp_key'](down ? 1 : 0, e.shiftKey ? 1 : 0)) e.preventDefault();
      };
    };
    window.addEventListener('keydown', key(true));
    window.addEventListener('keyup', key(false));
    // Whatever hides play pauses the game and saves it, as a window losing focus does (web_host.cpp).
    var covers = {hidden: 0, blurred: 1, portrait: 2, restarting: 3};
    var cover = function (name, on) { Module['_tp_cover'](covers[name], on ? 1 : 0); };
    document.addEventListener('visibilitychange', function () {
      cover('hidden', document.visibilityState !== 'visible');
    });
    window.addEventListener('blur', function () { cover('blurred', true); });
    window.addEventListener('focus', function () { cover('blurred', false); });
    // The same query as the page's style for the "Turn your phone" card.
    var upright = window.matchMedia('(orientation: portrait) and (pointer: coarse)');
    var turned = function () { cover('portrait', upright.matches); };
    if (upright.addEventListener) upright.addEventListener('change', turned); else upright.addListener(turned);
    turned();
    window['twinpathCover'] = cover;
    window.addEventListener('resize', function () { Module['_tp_resized'](); });
    // The browser's back gesture is the back key.
    var back = function () {
      stringToUTF8('GoBack', keyName, 32);
      Module['_tp_key'](1, 0);
      Module['_tp_key'](0, 0);
    };
    // The tab's first entry (a home-screen launch, a shared link): a close watcher hears the back
    // gesture and the history keeps one entry, so that leaving can close the page (tp_leave_page).
    TP.firstEntry = history.length === 1 && typeof CloseWatcher === 'function';
    if (TP.firstEntry) {
      var watch = function () {
        var watcher = new CloseWatcher();
        watcher.onclose = function () { watch(); back(); };
      };
      watch();
      return;
    }
    // Else one entry of our own is kept on the history.
    history.pushState({twinpath: 1}, '');
    window.addEventListener('popstate', function () {
      history.pushState({twinpath: 1}, '');
      back();
    });
  },

  // The visitor's system asks for less motion.
  tp_prefers_reduced_motion: function () {
    return window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0;
  },

  // The visitor's system asks for more contrast, or forces its own colours.
  tp_prefers_high_contrast: function () {
    if (!window.matchMedia) return 0;
    return window.matchMedia('(prefers-contrast: more)').matches ||
        window.matchMedia('(forced-colors: active)').matches ? 1 : 0;
  },
});

// Game controllers (the Gamepad API): while one is connected, every animation frame hands the game the
// buttons and the left stick of all of them together (web_gamepad.h); with none connected nothing is
// polled, so an idle page still asks for no frames.
mergeInto(LibraryManager.library, {
  $TPPads: {
    connected: 0,
    polling: false,
    // Bit i of the state is buttons[i] pressed; the standard mapping's first 16 buttons are enough.
    state: function () {
      var bits = 0, x = 0, y = 0;
      var pads = navigator.getGamepads ? navigator.getGamepads() : [];
      for (var i = 0; i < pads.length; ++i) {
        var pad = pads[i];
        if (!pad || !pad.connected) continue;
        for (var b = 0; b < Math.min(16, pad.buttons.length); ++b) {
          if (pad.buttons[b].pressed) bits |= 1 << b;
        }
        var px = pad.axes.length > 1 ? pad.axes[0] : 0, py = pad.axes.length > 1 ? pad.axes[1] : 0;
        // The stick leaning furthest speaks for all.
        if (Math.max(Math.abs(px), Math.abs(py)) > Math.max(Math.abs(x), Math.abs(y))) { x = px; y = py; }
      }
      return [bits, x, y];
    },
    poll: function (now) {
      var s = TPPads.state();
      Module['_tp_gamepad'](s[0], s[1], s[2], now);
      if (TPPads.connected > 0) {
        requestAnimationFrame(TPPads.poll);
      } else {
        TPPads.polling = false;
      }
    },
  },

  tp_gamepad_listen__deps: ['$TPPads'],
  tp_gamepad_listen: function () {
    window.addEventListener('gamepadconnected', function (e) {
      TPPads.connected += 1;
      console.log('Game controller connected: ' + e.gamepad.id);
      if (!TPPads.polling) {
        TPPads.polling = true;
        requestAnimationFrame(TPPads.poll);
      }
    });
    // The last poll after the last one goes sees nothing held: every key is let go.
    window.addEventListener('gamepaddisconnected', function (e) {
      TPPads.connected = Math.max(0, TPPads.connected - 1);
      console.log('Game controller disconnected: ' + e.gamepad.id);
    });
  },
});
