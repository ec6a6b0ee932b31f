// The page's own lines (the loading screen, the covers, the full-screen
// button), in the language the game speaks. Their translations are the
// game's catalogues' (scripts/update-po gathers these lines into them), which
// the web build adds at the end of this file. Until the game has started
// the page speaks the language the game last spoke here, else the first of
// the browser's languages it has lines for, else English: the game's own
// rule, its Settings choice included once it has run.
var GelboundPage = (function () {
  function N_(english) { return english; }
  var lines = {
    loading: N_('Loading Gelbound'),
    sideways: N_('Turn your phone sideways to play.'),
    ended: N_('You can close this page'),
    fullScreen: N_('Full screen'),
    stopped: N_('Gelbound stopped: %1'),
    cannotStart: N_('Gelbound could not start in this browser.'),
  };
  var translations = {};
  var kept = 'gelbound-language';
  var language = 'en';

  function remembered() {
    try {
      return localStorage.getItem(kept);
    } catch (error) {
      return null;
    }
  }

  function browserLanguage() {
    var wanted = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
    for (var i = 0; i < wanted.length; i++) {
      var code = String(wanted[i]).split(/[-_.@]/)[0].toLowerCase();
      if (code === 'en' || translations[code]) return code;
    }
    return 'en';
  }

  function say(id, value) {
    var english = lines[id];
    var shown = (translations[language] && translations[language][english]) || english;
    return shown.replace('%1', value === undefined ? '' : value);
  }

  // Every element marked data-line="ID" shows line ID; data-line-label, as its title and label.
  function relabel() {
    document.querySelectorAll('[data-line]').forEach(function (element) {
      element.textContent = say(element.getAttribute('data-line'));
    });
    document.querySelectorAll('[data-line-label]').forEach(function (element) {
      var label = say(element.getAttribute('data-line-label'));
      element.title = label;
      element.setAttribute('aria-label', label);
    });
    document.documentElement.lang = language;
  }

  return {
    say: say,
    relabel: relabel,
    // The catalogues' translations of the lines, by language.
    learn: function (table) {
      translations = table;
      var code = remembered();
      language = code && (code === 'en' || translations[code]) ? code : browserLanguage();
    },
    // The game speaks `code` from now on; the page too, now and at its next start.
    speak: function (code) {
      language = code === 'en' || translations[code] ? code : 'en';
      try {
        localStorage.setItem(kept, language);
      } catch (error) {
        // A browser that keeps nothing asks again next time.
      }
      relabel();
    },
  };
})();
