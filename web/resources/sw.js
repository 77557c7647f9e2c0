// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tout ce que la page demande, mis en cache à l'installation : hors ligne après la première
// visite. Le nom du cache vient de l'empreinte des fichiers de la construction (empreinte.py) :
// une page reconstruite, même de version égale, en change, et s'installe à la visite suivante.
// Chaque fichier est pris au serveur, jamais au cache HTTP du navigateur, et doit avoir son
// empreinte : une installation qui mêlerait deux constructions échoue, l'ancienne reste servie.
var VERSION = '@VERSION@';
var EMPREINTES = @EMPREINTES@;
var PREFIXE = 'velquin ' + self.registration.scope + ' ';
var CACHE = PREFIXE + '@EMPREINTE@';
// La police n'est prise que par une page qui s'en sert (une machine sans Arial ni Liberation).
var A_LA_DEMANDE = ['VelquinSans.ttf'];
var FICHIERS = Object.keys(EMPREINTES).filter(function (f) {
  return A_LA_DEMANDE.indexOf(f) < 0;
});

function hexa(tampon) {
  return Array.prototype.map.call(new Uint8Array(tampon), function (o) {
    return ('0' + o.toString(16)).slice(-2);
  }).join('');
}

// La réponse, si son contenu est bien celui de la construction ; sinon une erreur.
function verifiee(nom, reponse) {
  if (!reponse.ok) throw new Error(nom + ' : ' + reponse.status);
  return reponse.clone().arrayBuffer().then(function (octets) {
    return crypto.subtle.digest('SHA-256', octets);
  }).then(function (empreinte) {
    if (hexa(empreinte) !== EMPREINTES[nom]) throw new Error(nom + ' : autre construction');
    return reponse;
  });
}

function prendre(nom) {
  return fetch(new Request(nom, { cache: 'reload' })).then(function (r) {
    return verifiee(nom, r);
  });
}

self.addEventListener('install', function (e) {
  e.waitUntil(Promise.all(FICHIERS.map(prendre)).then(function (reponses) {
    return caches.open(CACHE).then(function (c) {
      return Promise.all(reponses.map(function (r, i) {
        // La racine du dossier est la page même : sa copie d'abord, avant que put lise r.
        var racine = FICHIERS[i] === 'index.html' ? c.put('./', r.clone()) : null;
        return Promise.all([racine, c.put(FICHIERS[i], r)]);
      }));
    });
  }).then(function () { return self.skipWaiting(); }));
});

// Seuls les caches de Velquin, de cette portée, sont effacés : pas ceux des voisins du même
// hébergement. Les anciennes versions nommaient le leur velquin-<version>.
self.addEventListener('activate', function (e) {
  e.waitUntil(caches.keys().then(function (noms) {
    return Promise.all(noms.filter(function (n) {
      return n !== CACHE && (n.indexOf(PREFIXE) === 0 || /^velquin-\d+(\.\d+)*$/.test(n));
    }).map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (e) {
  if (e.request.method !== 'GET') return;
  var url = new URL(e.request.url), portee = self.registration.scope;
  var nom = url.href.indexOf(portee) === 0 ? url.pathname.slice(new URL(portee).pathname.length)
                                          : '';
  e.respondWith(caches.open(CACHE).then(function (c) {
    return c.match(e.request, { ignoreSearch: true }).then(function (r) {
      if (r) return r;
      if (A_LA_DEMANDE.indexOf(nom) < 0) return fetch(e.request);
      // La police, une fois prise et vérifiée, reste pour les visites hors ligne.
      return prendre(nom).then(function (reponse) {
        return c.put(nom, reponse.clone()).then(function () { return reponse; });
      }, function () { return fetch(e.request); });
    });
  }));
});
