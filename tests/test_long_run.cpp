// A long seeded run of random play: after every event the game's invariants hold, coins are
// conserved, and every judged spin paid what the reels' final positions say it should.
#include "Application.h"
#include "Form1.h"
#include "GameTestSupport.h"

#include <cstdlib>
#include "Doctest.h"
#include <memory>
#include <random>

namespace {

// Counts single events such as a tick or a click, not spins; one spin takes many of them.
constexpr int EventCount = 200000;
// Used when the environment names no seed, so that an ordinary run repeats the same play.
constexpr unsigned DefaultSeed = 20261222;

// Idle lasts from a new game to its first spin. After that the play alternates between Spinning
// and Judged; a BET after a judged spin leaves it Judged until START.
enum class Phase { Idle, Spinning, Judged };

// The defaults describe a loss: no coins, no luck, no lamp.
struct Payout {
    int coins = 0;
    int luck = 0;
    std::string lamps = "000000000";
};

// What a spin pays, from the symbol s on which each reel stands (cell j shows s + j, mod 4).
Payout closedFormPayout(int bet, int p, int q, int r)
{
    // Works for negative differences too, since the remainder of a multiple of 4 is 0 whatever the
    // sign: 0 - 4 counts as equal.
    auto is = [](int a, int b) { return (a - b) % 4 == 0; };
    Payout pay;
    auto win = [&](int coins, int luck, std::initializer_list<int> lamps) {
        pay.coins = coins;
        pay.luck = luck;
        for (int lamp : lamps)
            pay.lamps[std::size_t(lamp)] = '1';
    };
    // From top to bottom, reel 1 shows p+2, p+1, p; reel 2 shows q, q+2, q+1; reel 3 shows r, r+1,
    // r+2. The middle row matches when p+1 = q+2 = r+1, that is q = p+3 and r = p, mod 4. The
    // other conditions follow in the same way. At any one bet they exclude each other, so the
    // order of the branches does not matter.
    const bool middle = is(q, p + 3) && is(r, p);
    if (bet == 1 && middle)
        win(2, 3, {3, 4, 5});
    else if (bet == 2 && is(q, p + 2) && is(r, p + 2))
        win(6, 2, {0, 1, 2});
    else if (bet == 2 && is(q, p + 3) && is(r, p + 2))
        win(6, 2, {6, 7, 8});
    else if (bet == 3 && is(q, p) && is(r, p))
        win(9, 1, {0, 4, 8});
    else if (bet == 3 && is(q, p + 2) && is(r, p))
        win(9, 1, {2, 4, 6});
    else if (bet == 3 && middle)
        win(9, 1, {3, 4, 5});
    return pay;
}

class RandomPlay {
public:
    // The fallback answers message boxes for as long as the play lasts and holds this object's
    // address, so the object must stay where it was built.
    explicit RandomPlay(unsigned seed) : random_(seed)
    {
        dialogs_.fallback = [this](const platform::MessageBoxRequest& box) {
            if (box.buttons == platform::ButtonsOk)
                return platform::AnswerOk;
            return coin() ? platform::AnswerYes : platform::AnswerNo;
        };
        newGame();
    }

    // Runs one random event and returns what went wrong, or nothing.
    std::string step()
    {
        // Done before every event, so that an answer is waiting if the event opens the colour
        // dialogue.
        refillColourAnswers();
        const int endsBefore = end_.count;
        const std::string error = runRandomEvent();
        if (!error.empty())
            return error;
        // The event ended the program. A fresh game takes over and the invariants wait for the
        // next event.
        if (end_.count != endsBefore) {
            ++gamesEnded;
            newGame();
            return {};
        }
        return checkInvariants();
    }

    int gamesEnded = 0;
    bool reelsTurning() const
    {
        return game_->Timer1.Enabled() || game_->Timer2.Enabled() || game_->Timer3.Enabled();
    }

    int spinsJudged = 0;
    int wins = 0;

private:
    bool coin() { return std::uniform_int_distribution<int>(0, 1)(random_) == 1; }

    // The form and the play's own record of it must be reset together: the totals count from the
    // opening 20 coins. The ticked flags are cleared here and not at START, because the reels keep
    // their positions from one spin to the next.
    void newGame()
    {
        game_ = std::make_unique<Form1>();
        game_->Show();
        phase_ = Phase::Idle;
        staked_ = paid_ = 0;
        ticked_[0] = ticked_[1] = ticked_[2] = false;
        fortuneShown_ = lampsMayShow_ = false;
    }

    void refillColourAnswers()
    {
        if (!dialogs_.colours.empty())
            return;
        if (coin())
            dialogs_.colours.push_back(std::nullopt);
        else
            dialogs_.colours.push_back(platform::rgb(int(random_() % 256), int(random_() % 256), 0x40));
    }

    // Lists what a player or a timer could do at this moment and runs one entry, each equally
    // likely. The list is never empty, since START, the menu items and the score are in it
    // whatever the state.
    std::string runRandomEvent()
    {
        Form1& g = *game_;
        std::vector<std::function<std::string()>> events;
        platform::CommandButton* stops[3] = {&g.Command2, &g.Command3, &g.Command4};
        platform::Timer* timers[3] = {&g.Timer1, &g.Timer2, &g.Timer3};
        for (int reel = 0; reel < 3; ++reel) {
            if (stops[reel]->Enabled())
                events.push_back([this, reel] { return stop(reel); });
            // Three entries for a tick against one for its STOP let reels turn a while before they
            // stop. With all three turning there are 9 ticks among 20 entries.
            if (timers[reel]->Enabled())
                for (int weight = 0; weight < 3; ++weight)
                    events.push_back([this, reel] { return tick(reel); });
        }
        if (g.Command5.Enabled())
            events.push_back([this] { return bet(); });
        // Offered without a stake and during a spin as well, so those uses of START are tried too.
        events.push_back([this] { return start(); });
        for (platform::MenuItem* item : {&g.osoi, &g.hutuu, &g.hayai, &g.color, &g.version, &g.gamehelp})
            events.push_back([item] {
                item->click();
                return std::string();
            });
        events.push_back([this] { return score(); });
        return events[random_() % events.size()]();
    }

    std::string bet()
    {
        game_->Command5.click();
        ++staked_;
        // From here to the next win no lamp may be lit.
        lampsMayShow_ = false;
        return {};
    }

    std::string start()
    {
        // Read before the click, which may change both. START with neither a stake nor a running
        // spin opens no spin, so the phase stays.
        const bool opensSpin = game_->Label5.Caption() != "0" || game_->spinning;
        game_->Command1.click();
        if (opensSpin) {
            phase_ = Phase::Spinning;
            fortuneShown_ = false;
        }
        return {};
    }

    std::string tick(int reel)
    {
        ticked_[reel] = true;
        (reel == 0 ? game_->Timer1 : reel == 1 ? game_->Timer2 : game_->Timer3).tick();
        return {};
    }

    std::string score()
    {
        game_->score.click();
        // A fortune may show only if asked for after a judged spin; asking at another time
        // withdraws the permission.
        fortuneShown_ = phase_ == Phase::Judged;
        return {};
    }

    // The symbol s a reel stands on: its position moved back by the last tick's three steps.
    int standingSymbol(int reel) const
    {
        // A tick draws the reel from its position and then moves the position back by one, so the
        // symbol is one ahead: position 2 after a tick means the reel stands on 3. A reel that has
        // never ticked stands on 0 whatever its starting position.
        const int position = reel == 0 ? game_->pos1 : reel == 1 ? game_->pos2 : game_->pos3;
        return ticked_[reel] ? (position + 1) % 4 : 0;
    }

    std::string stop(int reel)
    {
        Form1& g = *game_;
        // Taken before the click, because the last STOP judges the spin, which clears the bet and
        // may change the balance and the luck.
        const int bet = std::stoi(g.Label5.Caption());
        const double balance = std::stod(g.Label4.Caption());
        const int luck = g.luck;
        (reel == 0 ? g.Command2 : reel == 1 ? g.Command3 : g.Command4).click();
        // Until the last reel stops nothing is judged, so there is nothing to compare.
        if (g.Timer1.Enabled() || g.Timer2.Enabled() || g.Timer3.Enabled())
            return {};

        const int s[3] = {standingSymbol(0), standingSymbol(1), standingSymbol(2)};
        // Checked first, since the expected payout is worked out from the positions and means
        // nothing if the cells show something else.
        for (int r = 0; r < 3; ++r)
            for (int index = 0; index < 3; ++index)
                if (testing::symbolOf(g, r + 1, index) != (s[r] + index) % 4)
                    return "a cell does not show what its reel's position says";
        const Payout expected = closedFormPayout(bet, s[0], s[1], s[2]);
        ++spinsJudged;
        wins += expected.coins > 0;
        paid_ += expected.coins;
        phase_ = Phase::Judged;
        lampsMayShow_ = expected.coins > 0;
        if (std::stod(g.Label4.Caption()) != balance + expected.coins)
            return "the spin paid " + g.Label4.Caption() + " after " + std::to_string(balance) + ", expected +" +
                   std::to_string(expected.coins);
        if (g.luck != std::min(32767, luck + expected.luck))
            return "luck grew wrongly";
        // Only a win is compared here. After a loss lampsMayShow_ is false, and checkInvariants
        // reports any lamp that is lit.
        if (expected.coins > 0 && testing::litLamps(g) != expected.lamps)
            return "lamps " + testing::litLamps(g) + ", expected " + expected.lamps;
        return {};
    }

    // Compares the form with the play's own record and returns the first disagreement, or an empty
    // text.
    std::string checkInvariants() const
    {
        const Form1& g = *game_;
        const double balance = std::stod(g.Label4.Caption());
        const int bet = std::stoi(g.Label5.Caption());
        if (balance < 0 || balance != double(long(balance)))
            return "balance " + g.Label4.Caption();
        if (g.betcount < 0 || g.betcount > 3 || bet != g.betcount)
            return "bet " + g.Label5.Caption();
        // Checked in both directions: BET must be enabled exactly when no reel turns, coins are
        // left and the stake is below 3.
        if (g.Command5.Enabled() != (phase_ != Phase::Spinning && balance != 0 && bet < 3))
            return "BET enabled wrongly";
        if (g.Command2.Enabled() != g.Timer1.Enabled() || g.Command3.Enabled() != g.Timer2.Enabled() ||
            g.Command4.Enabled() != g.Timer3.Enabled())
            return "a STOP button disagrees with its timer";
        if (g.spinning != (phase_ == Phase::Spinning))
            return "spinning flag wrong";
        if (g.Label2.Visible() != (phase_ == Phase::Judged))
            return "result label shown wrongly";
        // Checked in one direction only: a hidden label is accepted even where a fortune would be
        // allowed.
        if (g.Label3.Visible() && !(phase_ == Phase::Judged && fortuneShown_))
            return "fortune label shown wrongly";
        if (testing::litLamps(g) != "000000000" && !(phase_ == Phase::Judged && lampsMayShow_))
            return "a lamp lit outside a win";
        if (!g.Command1.Enabled())
            return "START disabled";
        // A bet of 1 that wins on the middle row must leave 20 - 1 + 2 = 21.
        if (balance != 20 - staked_ + paid_)
            return "coins not conserved: " + g.Label4.Caption() + " != 20 - " + std::to_string(staked_) + " + " +
                   std::to_string(paid_);
        return {};
    }

    // Declared ahead of the game, the random source, dialogues and end recorder are there before
    // the first form is built and outlive the last one.
    std::mt19937 random_;
    testing::ScriptedDialogs dialogs_;
    testing::EndRecorder end_;
    std::unique_ptr<Form1> game_;
    Phase phase_ = Phase::Idle;
    int staked_ = 0;
    int paid_ = 0;
    bool ticked_[3] = {};
    bool fortuneShown_ = false;
    bool lampsMayShow_ = false;
};

// An unset or empty variable gives the default seed. Text that does not start with a number reads
// as seed 0.
unsigned seedFromEnvironment()
{
    const char* given = std::getenv("ROTAMO_LONG_RUN_SEED");
    return given && *given ? unsigned(std::strtoul(given, nullptr, 10)) : DefaultSeed;
}

} // namespace

TEST_CASE("random play keeps every rule")
{
    const unsigned seed = seedFromEnvironment();
    RandomPlay play(seed);
    // Remembers a sweep that fell due during a spin, so that it happens at the first pause and is
    // not lost until the next thousand.
    bool sweepDue = false;
    for (int event = 0; event < EventCount; ++event) {
        const std::string error = play.step();
        if (!error.empty())
            FAIL("seed " << seed << ", event " << event << ": " << error);
        // Windows of ended games are deleted later by the toolkit; let it, about every thousand
        // events, but only while no reel turns: the loop would deliver a real tick that the play,
        // which fires every tick itself, never knew of.
        sweepDue = sweepDue || event % 1000 == 0;
        if (sweepDue && !play.reelsTurning()) {
            platform::processEventsFor(0);
            sweepDue = false;
        }
    }
    MESSAGE("seed " << seed << ": " << play.spinsJudged << " spins judged, " << play.wins << " wins, "
                    << play.gamesEnded << " games ended by the dialogue");
    // A run that never reached the interesting paths would prove little.
    CHECK(play.spinsJudged > 1000);
    // Like the other two counts, a floor well below what a run should reach; it catches a play
    // that has stopped getting anywhere.
    CHECK(play.wins > 50);
    CHECK(play.gamesEnded > 0);
}
