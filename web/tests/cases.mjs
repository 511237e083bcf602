// Cases as the page's form holds them (overs and balls as typed, 30,2), each
// named. Together they cover every kind of interruption in both formats:
// team-1's innings cut (once, several times, 32 times, ended at the stop),
// team-2's innings cut before it starts (to some overs, to none) and team-2's
// innings stopped (play going on, ended at the stop, stopped at its last
// ball, penalty runs), with each kind of result. The cases named after a
// file are those of tests/transcripts, whose console output is checked there.
export const formCases = [
  { name: 'odi plain', format: 50, quota: '50', runs: '262', team2Overs: '', score: '',
    team1: [],
    team2: [] },
  { name: 'odi team-1 cut once', format: 50, quota: '50', runs: '190', team2Overs: '', score: '',
    team1: [{ stop: '25,0', wickets: '3', cut: '40,0' }],
    team2: [] },
  { name: 'odi team-1 cut three times', format: 50, quota: '50', runs: '177', team2Overs: '', score: '',
    team1: [
      { stop: '10,2', wickets: '1', cut: '46,0' },
      { stop: '22,5', wickets: '3', cut: '41,0' },
      { stop: '33,0', wickets: '6', cut: '36,3' },
    ],
    team2: [] },
  { name: 'odi team-1 ended at the stop', format: 50, quota: '45', runs: '199', team2Overs: '', score: '',
    team1: [{ stop: '38,4', wickets: '7', cut: '38,4' }],
    team2: [] },
  { name: 'odi team-2 cut before its innings', format: 50, quota: '50', runs: '260', team2Overs: '40', score: '',
    team1: [],
    team2: [] },
  { name: 'odi team-2 ended at the stop', format: 50, quota: '50', runs: '280', team2Overs: '', score: '150',
    team1: [],
    team2: [{ stop: '30,2', wickets: '5', cut: '30,2', penalty: '0' }] },
  { name: 'odi team-2 ended at the stop, a tie', format: 50, quota: '50', runs: '280', team2Overs: '', score: '167',
    team1: [],
    team2: [{ stop: '30,2', wickets: '5', cut: '30,2', penalty: '0' }] },
  { name: 'odi team-2 two stops, play goes on', format: 50, quota: '50', runs: '250', team2Overs: '', score: '',
    team1: [],
    team2: [{ stop: '20,0', wickets: '2', cut: '40,0', penalty: '0' }, { stop: '30,0', wickets: '4', cut: '35,0', penalty: '5' }] },
  { name: 'odi team-2 stopped at its last ball', format: 50, quota: '50', runs: '250', team2Overs: '', score: '200',
    team1: [],
    team2: [{ stop: '20,0', wickets: '2', cut: '40,0', penalty: '0' }, { stop: '40,0', wickets: '6', cut: '', penalty: '' }] },
  { name: 'odi team-2 first stop at the last ball', format: 50, quota: '45', runs: '230', team2Overs: '', score: '229',
    team1: [],
    team2: [{ stop: '45,0', wickets: '7', cut: '', penalty: '5' }] },
  { name: 'odi all three', format: 50, quota: '50', runs: '214', team2Overs: '40', score: '120',
    team1: [{ stop: '30,0', wickets: '2', cut: '44,0' }],
    team2: [{ stop: '18,3', wickets: '3', cut: '32,0', penalty: '10' }, { stop: '25,0', wickets: '5', cut: '25,0', penalty: '5' }] },
  { name: 't20 plain', format: 20, quota: '20', runs: '181', team2Overs: '', score: '',
    team1: [],
    team2: [] },
  { name: 't20 team-1 cut twice', format: 20, quota: '20', runs: '118', team2Overs: '', score: '',
    team1: [{ stop: '8,1', wickets: '2', cut: '17,0' }, { stop: '12,0', wickets: '4', cut: '14,0' }],
    team2: [] },
  { name: 't20 team-1 ended at the stop', format: 20, quota: '20', runs: '120', team2Overs: '', score: '',
    team1: [{ stop: '15,3', wickets: '7', cut: '15,3' }],
    team2: [] },
  { name: 't20 team-2 cut before, then stopped', format: 20, quota: '20', runs: '170', team2Overs: '15', score: '',
    team1: [],
    team2: [{ stop: '10,0', wickets: '3', cut: '12,0', penalty: '0' }] },
  { name: 't20 team-2 given no overs', format: 20, quota: '20', runs: '150', team2Overs: '0', score: '',
    team1: [],
    team2: [] },
  { name: 't20 team-2 ended at the stop with penalty runs', format: 20, quota: '18', runs: '160', team2Overs: '', score: '88',
    team1: [],
    team2: [{ stop: '9,4', wickets: '3', cut: '12,0', penalty: '5' }, { stop: '11,0', wickets: '4', cut: '11,0', penalty: '5' }] },
  { name: 'odi_32_stoppages case 1', format: 50, quota: '50', runs: '250', team2Overs: '', score: '',
    team1: [
      { stop: '1,0', wickets: '0', cut: '49,5' },
      { stop: '2,0', wickets: '0', cut: '49,4' },
      { stop: '3,0', wickets: '0', cut: '49,3' },
      { stop: '4,0', wickets: '1', cut: '49,2' },
      { stop: '5,0', wickets: '1', cut: '49,1' },
      { stop: '6,0', wickets: '1', cut: '49,0' },
      { stop: '7,0', wickets: '1', cut: '48,5' },
      { stop: '8,0', wickets: '2', cut: '48,4' },
      { stop: '9,0', wickets: '2', cut: '48,3' },
      { stop: '10,0', wickets: '2', cut: '48,2' },
      { stop: '11,0', wickets: '2', cut: '48,1' },
      { stop: '12,0', wickets: '3', cut: '48,0' },
      { stop: '13,0', wickets: '3', cut: '47,5' },
      { stop: '14,0', wickets: '3', cut: '47,4' },
      { stop: '15,0', wickets: '3', cut: '47,3' },
      { stop: '16,0', wickets: '4', cut: '47,2' },
      { stop: '17,0', wickets: '4', cut: '47,1' },
      { stop: '18,0', wickets: '4', cut: '47,0' },
      { stop: '19,0', wickets: '4', cut: '46,5' },
      { stop: '20,0', wickets: '5', cut: '46,4' },
      { stop: '21,0', wickets: '5', cut: '46,3' },
      { stop: '22,0', wickets: '5', cut: '46,2' },
      { stop: '23,0', wickets: '5', cut: '46,1' },
      { stop: '24,0', wickets: '6', cut: '46,0' },
      { stop: '25,0', wickets: '6', cut: '45,5' },
      { stop: '26,0', wickets: '6', cut: '45,4' },
      { stop: '27,0', wickets: '6', cut: '45,3' },
      { stop: '28,0', wickets: '7', cut: '45,2' },
      { stop: '29,0', wickets: '7', cut: '45,1' },
      { stop: '30,0', wickets: '7', cut: '45,0' },
      { stop: '31,0', wickets: '7', cut: '44,5' },
      { stop: '32,0', wickets: '8', cut: '44,4' },
    ],
    team2: [] },
  { name: 'odi_all_three_questions case 1', format: 50, quota: '50', runs: '210.5', team2Overs: '35', score: '',
    team1: [{ stop: '20,0', wickets: '2', cut: '45,0' }, { stop: '30,3', wickets: '4', cut: '40,0' }],
    team2: [{ stop: '20,0', wickets: '3', cut: '30,0', penalty: '0' }, { stop: '25,3', wickets: '5', cut: '28,0', penalty: '5' }] },
  { name: 'odi_uninterrupted case 1', format: 50, quota: '50', runs: '240', team2Overs: '', score: '',
    team1: [],
    team2: [] },
  { name: 't20_chase_cases case 1', format: 20, quota: '20', runs: '165', team2Overs: '', score: '95',
    team1: [],
    team2: [{ stop: '12,0', wickets: '4', cut: '12,0', penalty: '0' }] },
  { name: 't20_chase_cases case 2', format: 20, quota: '15', runs: '120', team2Overs: '', score: '',
    team1: [],
    team2: [{ stop: '8,0', wickets: '1', cut: '15,0', penalty: '0' }, { stop: '10,0', wickets: '3', cut: '14,0', penalty: '0' }] },
  { name: 't20_first_innings_interrupted case 1', format: 20, quota: '20', runs: '130', team2Overs: '', score: '',
    team1: [{ stop: '5,0', wickets: '1', cut: '18,0' }, { stop: '14,8', wickets: '5', cut: '15,4' }],
    team2: [{ stop: '13,0', wickets: '5', cut: '15,4', penalty: '10' }] },
];

// A form's case as the JSON karvo-case takes, written apart from the page's
// own conversion; `players` "women" for a women's case, left out for men's.
const oversOf = (typed) => {
  const [overs, balls = '0'] = typed.replace('.', ',').split(',');
  return { overs: Number(overs), balls: Number(balls) };
};

export function caseJsonOfForm(form, players) {
  const json = { format: form.format, ...(players ? { players } : {}), oversEach: Number(form.quota) };
  json.team1Stoppages = form.team1.map((r) => ({ at: oversOf(r.stop), wickets: Number(r.wickets), cutTo: oversOf(r.cut) }));
  json.team1Runs = Number(form.runs);
  if (form.team2Overs !== '') json.team2Overs = Number(form.team2Overs);
  json.team2Stoppages = form.team2.map((r) => ({
    at: oversOf(r.stop), wickets: Number(r.wickets),
    ...(r.cut !== '' ? { cutTo: oversOf(r.cut) } : {}),
    ...(r.penalty !== '' ? { penaltyRuns: Number(r.penalty) } : {}),
  }));
  if (form.score !== '') json.team2Score = Number(form.score);
  return json;
}
