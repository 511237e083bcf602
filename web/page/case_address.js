// The case in the page's address, so that a link reproduces it:
//   ?f=50&q=50&a=20.0_2_45.0&a=30.3_4_40.0&r=210.5&b=35&c=20.0_3_30.0_0&s=95
// f format (its overs: 50 or 20), p=w a women's match (the women's calibration; left
// out for a men's match, so men's links are as they always were), q overs
// each side, a one of team-1's stoppages (at, wickets, cut to), r team-1's
// runs, b team-2's overs when cut before its innings, c one of team-2's
// stoppages (at, wickets, cut to, penalty runs so far), s team-2's score when
// the chase ends. Entries are kept as typed.
// The match's identification for the printed sheet, all optional, follows
// under keys of its own (matchKeys), so links made before it still work.

import { emptyCase } from './case_script.js';
import { formats } from './formats.js';

const separator = '_';
// The players in the address: w for women's; a men's match has no part, or
// m when a link is written by hand.
const playersKeys = { men: 'm', women: 'w' };
export const matchKeys = {
  team1Name: 't1', team2Name: 't2', competition: 'm', ground: 'g', date: 'd', officials: 'o',
};

export function caseToAddress(c) {
  const q = new URLSearchParams();
  q.set('f', String(c.format));
  if (c.players === 'women') q.set('p', playersKeys.women);
  if (c.quota !== '') q.set('q', c.quota);
  for (const r of c.team1) q.append('a', [r.stop, r.wickets, r.cut].join(separator));
  if (c.runs !== '') q.set('r', c.runs);
  if (c.team2Overs !== '') q.set('b', c.team2Overs);
  for (const r of c.team2) q.append('c', [r.stop, r.wickets, r.cut, r.penalty].join(separator));
  if (c.score !== '') q.set('s', c.score);
  for (const [field, key] of Object.entries(matchKeys))
    if ((c.match?.[field] ?? '') !== '') q.set(key, c.match[field]);
  return '?' + q.toString();
}

// The parts of a stoppage in the address, in order, as the messages name them.
const team1Parts = ['overs bowled', 'wickets', 'cut to'];
const team2Parts = ['overs bowled', 'wickets', 'cut to', 'penalty runs'];
const singleKeys = { f: 'the format', p: 'men\'s or women\'s', q: 'the overs each side', r: 'team-1\'s runs', b: 'team-2\'s overs', s: 'team-2\'s score' };

// One stoppage's parts: as many as there are fields, and a stoppage with
// more keeps the rest in its last field, where the form refuses it beside
// the field, so that nothing is silently dropped.
function stoppageOf(text, parts, key, n, problems) {
  const values = text.split(separator);
  if (values.length > parts.length) {
    const extra = values.slice(parts.length - 1).join(separator);
    problems.push(`"${key}=${text}" (${key === 'a' ? 'team-1' : 'team-2'}'s stoppage ${n}) has ${values.length} parts, ` +
      `not ${parts.length} (${parts.join(', ')}): "${extra}" is kept in its ${parts.at(-1)} field to be corrected.`);
    values.splice(parts.length - 1, values.length, extra);
  }
  return values;
}

// The case in the address, with a message for each part that is not taken
// as it stands: an unknown key, a key given twice, a format other than 50 or
// 20, players other than m or w, a stoppage with too many parts.
export function readAddress(search) {
  const q = new URLSearchParams(search);
  const problems = [];
  const known = new Set([...Object.keys(singleKeys), 'a', 'c', ...Object.values(matchKeys)]);
  for (const key of new Set(q.keys())) {
    if (!known.has(key)) problems.push(`"${key}=${q.get(key)}" is not a part of a case and is left out.`);
    else if (!['a', 'c'].includes(key) && q.getAll(key).length > 1)
      problems.push(`"${key}" (${singleKeys[key] ?? 'the match details'}) is given ${q.getAll(key).length} times: ` +
        `"${q.getAll(key).join('", "')}"; the first is taken.`);
  }
  // The formats by their overs, the longest first, which a link without
  // one (or with one unknown) takes.
  const formatOvers = Object.keys(formats).sort((a, b) => b - a);
  const format = q.get('f');
  if (format !== null && !formatOvers.includes(format))
    problems.push(`"f=${format}" is not a format (${formatOvers.join(' or ')}); the ${formatOvers[0]}-over format is taken.`);
  // A value other than m or w is refused by name: the men's calibration is
  // taken, and no figure shown until the official has checked the choice.
  const playing = q.get('p');
  const playersOf = Object.fromEntries(Object.entries(playersKeys).map(([who, key]) => [key, who]));
  if (playing !== null && !(playing in playersOf))
    problems.push(`"p=${playing}" is not men's or women's (m or w); the men's calibration is taken.`);
  const c = emptyCase(Number(formatOvers.includes(format) ? format : formatOvers[0]), playersOf[playing] ?? 'men');
  c.quota = q.get('q') ?? '';
  c.team1 = q.getAll('a').map((v, i) => {
    const [stop = '', wickets = '', cut = ''] = stoppageOf(v, team1Parts, 'a', i + 1, problems);
    return { stop, wickets, cut };
  });
  c.runs = q.get('r') ?? '';
  c.team2Overs = q.get('b') ?? '';
  c.team2 = q.getAll('c').map((v, i) => {
    const [stop = '', wickets = '', cut = '', penalty = ''] = stoppageOf(v, team2Parts, 'c', i + 1, problems);
    return { stop, wickets, cut, penalty };
  });
  c.score = q.get('s') ?? '';
  for (const [field, key] of Object.entries(matchKeys)) c.match[field] = q.get(key) ?? '';
  return { c, problems };
}

export function caseFromAddress(search) {
  return readAddress(search).c;
}
