// What the page adds to the console's rules, each on the field typed: a
// warning where a ball figure of 6 or more is read as more overs or a figure
// will not fit the program's field; a refusal of negative runs, penalty runs
// and scores; a clash blamed on the entry just made; checks once an entry is
// complete, not at each keystroke; every entry refused at once; the team and
// the stoppage in every message.

const team1Case = '?f=50&q=50&a=20.0_2_45.0&a=25.0_3_45.0&a=31.0_4_40.0&r=200';

async function open(context, url, search) {
  const page = await context.newPage();
  await page.goto(new URL(search, url).href);
  await page.waitForSelector('body[data-ready="true"]');
  return page;
}

// An entry as an official makes it: typed, then the field left.
async function enter(page, selector, value) {
  await page.fill(selector, value);
  await page.locator(selector).blur();
}

const messageOf = async (page, id) => ((await page.textContent(`#${id}-error`)) ?? '').trim();
const invalid = async (page, id) => (await page.getAttribute(`#${id}`, 'aria-invalid')) !== null;
const targetCount = async (page) => page.locator('#targets li').count();

export async function entryChecks(context, url, check) {
  let page = await open(context, url, team1Case);
  check(await targetCount(page) > 0, 'entries: the team-1 case shows no target');

  // 30.7 at stoppage 2 is 31.1, after stoppage 3 at 31.0: the warning and
  // the blame go to stoppage 2, where it was typed.
  await enter(page, '#t1-1-stop', '30.7');
  const typed = await messageOf(page, 't1-1-stop');
  check(typed.includes('30.7 is read as 31 overs 1 ball'), `entries: no warning of 30.7 (${typed})`);
  check(typed.includes('Team-1\'s stoppage 2') && await invalid(page, 't1-1-stop'), `entries: the clash not blamed on stoppage 2 (${typed})`);
  check(await messageOf(page, 't1-2-stop') === '' && !(await invalid(page, 't1-2-stop')), 'entries: stoppage 3 blamed for 30.7 typed at stoppage 2');
  check(await targetCount(page) === 0, 'entries: targets shown for a clash');
  // Changing stoppage 3 afterwards moves the blame to it.
  await enter(page, '#t1-2-stop', '30.5');
  check((await messageOf(page, 't1-2-stop')).includes('Team-1\'s stoppage 3') && await invalid(page, 't1-2-stop'),
    'entries: the clash not blamed on stoppage 3 once it was typed last');

  // A ball figure of 6 or more that clashes with nothing: warned, not refused.
  await enter(page, '#t1-2-stop', '31.0');
  await enter(page, '#t1-1-stop', '25.7');
  const warned = await messageOf(page, 't1-1-stop');
  check(warned.includes('25.7 is read as 26 overs 1 ball') && !(await invalid(page, 't1-1-stop')), `entries: 25.7 refused or not warned (${warned})`);
  check(await targetCount(page) > 0, 'entries: a warned entry gives no target');

  // A first stoppage before any ball was bowled.
  await enter(page, '#t1-0-stop', '-1');
  const negativeStop = await messageOf(page, 't1-0-stop');
  check(negativeStop.includes('Team-1\'s stoppage 1') && !negativeStop.includes('previous'), `entries: stoppage at -1 said "${negativeStop}"`);
  await enter(page, '#t1-0-stop', '20.0');

  // A figure too wide for the program's fields: flagged, the figure kept.
  await enter(page, '#t1-0-cut', '45.12');
  const wideBalls = await messageOf(page, 't1-0-cut');
  check(wideBalls.includes('Team-1\'s stoppage 1') && wideBalls.includes('as *') && !(await invalid(page, 't1-0-cut')),
    `entries: balls of 12 not flagged (${wideBalls})`);
  await enter(page, '#t1-0-cut', '45.0');
  await enter(page, '#runs', '1200');
  const wideRuns = await messageOf(page, 'runs');
  check(wideRuns.includes('Team-1\'s runs') && wideRuns.includes('***') && !(await invalid(page, 'runs')), `entries: 1200 runs not flagged (${wideRuns})`);
  check(await targetCount(page) > 0, 'entries: the flagged runs give no target');

  // Negative runs are refused.
  await enter(page, '#runs', '-4');
  check((await messageOf(page, 'runs')).includes('Team-1\'s runs') && await invalid(page, 'runs'), 'entries: -4 runs not refused');
  check(await targetCount(page) === 0, 'entries: a target shown for -4 runs');
  await enter(page, '#runs', '200');

  // Checked once complete: 38.0 typed into "cut to" shows nothing at its 3.
  await page.fill('#t1-2-cut', '');
  await page.focus('#t1-2-cut');
  await page.keyboard.type('3');
  await page.waitForTimeout(250);
  check(await messageOf(page, 't1-2-cut') === '', 'entries: a message at the first keystroke of 38.0');
  await page.keyboard.type('8.0', { delay: 120 });
  await page.waitForTimeout(250);
  check(await messageOf(page, 't1-2-cut') === '', 'entries: a message while 38.0 was typed');
  await page.waitForTimeout(1200);
  check(await messageOf(page, 't1-2-cut') === '' && await targetCount(page) > 0, 'entries: 38.0 not taken after the pause');
  // An entry left unfinished is checked after the pause.
  await page.fill('#t1-2-cut', '');
  await page.keyboard.type('3');
  await page.waitForTimeout(1500);
  check((await messageOf(page, 't1-2-cut')).includes('Team-1\'s stoppage 3'), 'entries: no message after a pause at 3');
  await page.close();

  // Several entries refused at once, each beside its own field: 10 wickets
  // and an innings cut below the overs bowled at the same stoppage.
  page = await open(context, url, '?f=50&q=50&a=20.0_10_19.0&r=200');
  const wickets = await messageOf(page, 't1-0-wickets');
  const cut = await messageOf(page, 't1-0-cut');
  check(wickets.includes('at most 9 wickets') && await invalid(page, 't1-0-wickets'), `entries: 10 wickets said "${wickets}"`);
  check(cut.includes('less than the 20.0 bowled') && await invalid(page, 't1-0-cut'), `entries: a cut below the stoppage said "${cut}"`);
  await page.close();

  // Team-2: negative penalty runs and a negative score, each refused on its field.
  page = await open(context, url, '?f=50&q=50&r=280&c=30.2_5_30.2_0&s=150');
  check((await page.locator('#result samp').count()) === 1, 'entries: the chase case shows no result');
  await enter(page, '#t2-0-penalty', '-5');
  const penalty = await messageOf(page, 't2-0-penalty');
  check(penalty.includes('Team-2\'s stoppage 1') && await invalid(page, 't2-0-penalty'), `entries: -5 penalty runs not refused (${penalty})`);
  await enter(page, '#t2-0-penalty', '0');
  await enter(page, '#score', '-10');
  check((await messageOf(page, 'score')).includes('Team-2\'s score') && await invalid(page, 'score'), 'entries: a score of -10 not refused');
  check((await page.locator('#result samp').count()) === 0, 'entries: a result declared for a score of -10');

  // Every message on the page names its team and stoppage (or its field).
  const messages = (await page.locator('.error').allTextContents()).map((m) => m.trim()).filter(Boolean);
  const bare = messages.filter((m) => !/^(Team-[12]'s|Overs each side)/.test(m));
  check(bare.length === 0, `entries: messages without team or stoppage: ${JSON.stringify(bare)}`);
  await page.close();
  console.log('ok: warnings and refusals on the field typed');
}
