// The case in the page's address, so that a link reproduces it:
//   ?f=50&q=50&a=20.0_2_45.0&a=30.3_4_40.0&r=210.5&b=35&c=20.0_3_30.0_0&s=95
// f format (50 or 20), q overs each side, a one of team-1's stoppages (at,
// wickets, cut to), r team-1's runs, b team-2's overs when cut before its
// innings, c one of team-2's stoppages (at, wickets, cut to, penalty runs so
// far), s team-2's score when the chase ends. Entries are kept as typed.
// The match's identification for the printed sheet, all optional, follows
// under keys of its own (matchKeys), so links made before it still work.

import { emptyCase } from './case_script.js';

const separator = '_';
export const matchKeys = {
  team1Name: 't1', team2Name: 't2', competition: 'm', ground: 'g', date: 'd', officials: 'o',
};

export function caseToAddress(c) {
  const q = new URLSearchParams();
  q.set('f', String(c.format));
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

export function caseFromAddress(search) {
  const q = new URLSearchParams(search);
  const c = emptyCase(q.get('f') === '20' ? 20 : 50);
  c.quota = q.get('q') ?? '';
  c.team1 = q.getAll('a').map((v) => {
    const [stop = '', wickets = '', cut = ''] = v.split(separator);
    return { stop, wickets, cut };
  });
  c.runs = q.get('r') ?? '';
  c.team2Overs = q.get('b') ?? '';
  c.team2 = q.getAll('c').map((v) => {
    const [stop = '', wickets = '', cut = '', penalty = ''] = v.split(separator);
    return { stop, wickets, cut, penalty };
  });
  c.score = q.get('s') ?? '';
  for (const [field, key] of Object.entries(matchKeys)) c.match[field] = q.get(key) ?? '';
  return c;
}
