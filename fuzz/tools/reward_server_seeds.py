#!/usr/bin/env python3
"""Writes the reward_server seeds: one request of each route as the client sends it (see
tools/reward-server/README.md), a login of another device, a repeated claim and a header sent as
it is."""
import os

S = "/reward/api/v1/server/"
A = "/reward/api/v1/acct/user/"
P = "/reward/api/v1/payee/"
W = "/reward/api/v1/wallet/"
M = "/reward/common/v1/basic/"
T = "/center/track/v1/attribution/"
SIGNED = "@{}"

# name: (method and target, header line, body)
SEEDS = {
    "login_other_device": ("POST /reward/host/v1/login", '@{"deviceId":"fuzz-device-2"}',
                           '{"loginConfig":{"channel":"organic","cversion":"1"},"countryCode":"ID","inviterCode":"x"}'),
    "scene_config": ("POST " + S + "scene/config", SIGNED, "{}"),
    "config_client": ("POST " + S + "config", SIGNED, '{"data":{"kind":"client"}}'),
    "config_lucky_draw": ("POST " + S + "config", SIGNED, '{"data":{"kind":"lucky_draw"}}'),
    "config_christmas": ("POST " + S + "config", SIGNED, '{"data":{"kind":"christmas"}}'),
    "coin_total": ("POST " + S + "coin/total", SIGNED, ""),
    "coin_add": ("POST " + S + "coin/add", SIGNED, ""),
    "ad_rebate_get": ("GET " + S + "ad/rebate", SIGNED, ""),
    "ad_rebate_code": ("POST " + S + "ad/rebate", SIGNED, '{"data":{"gameCode":"christmas"}}'),
    "new_wheel": ("POST " + S + "ad/rebate", SIGNED, '{"data":{"gameCode":"new_lucky_wheel"}}'),
    "wheel_config": ("GET " + S + "wheel/config", SIGNED, ""),
    "double": ("POST " + S + "reward/double", SIGNED, '{"data":{"gameCode":"Slot"}}'),
    "achievement_data": ("POST " + S + "achievement/data", SIGNED, ""),
    "achievement_reach": ("POST " + S + "achievement/reach", SIGNED, ""),
    "withdraw_list": ("GET " + S + "withdraw/list", SIGNED, ""),
    "withdraw": ("POST " + S + "withdraw", SIGNED,
                 '{"amount":1,"type":"invitation","id":1,"withdrawType":"pix"}'),
    "currency_mall": ("POST " + S + "mall/currency", SIGNED, '{"coin":100000,"level":3}'),
    "clock_in": ("GET " + S + "mall/clockin", SIGNED, ""),
    "points_mall": ("GET " + S + "mall/points", SIGNED, ""),
    "bonus_pool": ("GET " + S + "bonus/pool", SIGNED, ""),
    "daily_bonus": ("POST " + S + "bonus/daily", SIGNED, ""),
    "daily_tasks": ("POST " + S + "task/daily", SIGNED, ""),
    "daily_task_claim": ("POST " + S + "task/daily/claim", SIGNED, '{"data":{"gameCode":"clock_in"}}'),
    "new_user_envelope": ("POST " + S + "envelope/new-user", SIGNED, ""),
    "coin_envelope": ("POST " + S + "envelope/coin", SIGNED, ""),
    "newcomer_tasks": ("GET " + S + "task/newcomer", SIGNED, ""),
    "newcomer_claim": ("POST " + S + "task/newcomer/claim", SIGNED, '{"id":1}'),
    "friend_rebate": ("GET " + S + "invite/rebate?pageNum=1&pageSize=10", SIGNED, ""),
    "friend_claim": ("POST " + S + "invite/rebate/claim", SIGNED, '{"data":{"coinType":"ad_coin"}}'),
    "friend_rank": ("GET " + S + "invite/rank?pageNum=2&pageSize=5", SIGNED, ""),
    "friend_history": ("GET " + S + "invite/history?pageNum=1&pageSize=10", SIGNED, ""),
    "invite_task": ("POST " + S + "invite/task", SIGNED, '{"data":{"pageNum":1,"pageSize":10}}'),
    "old_invited": ("GET " + S + "invite/old", SIGNED, ""),
    "offerwall": ("POST " + S + "offerwall", SIGNED, '{"data":{"adId":"ad-1"}}'),
    "offerwall_cash": ("POST " + S + "offerwall/claim/cash", SIGNED, '{"data":{"prdid":"20011","taskId":101}}'),
    "offerwall_score": ("POST " + S + "offerwall/claim/score", SIGNED, '{"data":{"prdid":"20011","taskId":102}}'),
    "affiliate": ("GET " + S + "luckydraw/affiliate", SIGNED, ""),
    "guess_config": ("GET " + S + "guesscolor/config", SIGNED, ""),
    "guess_play": ("POST " + S + "guesscolor/play", SIGNED, '{"data":{"choice":1}}'),
    "country": ("GET " + A + "country?test=1&userId=100001&countryCode=BR", SIGNED, ""),
    "email": ("POST " + A + "email", SIGNED, '{"email":"player@example.com"}'),
    "bind": ("POST " + P + "account/bind", SIGNED,
             '{"info":{"payeeAccount":"12345","payeeName":"Ana"},"withdrawType":"pix"}'),
    "account_list": ("POST " + P + "account/list", SIGNED, ""),
    "withdraw_record": ("POST " + P + "withdraw/record", SIGNED, '{"data":{"recordType":"invitation,daily_task"}}'),
    "card": ("POST " + P + "card", SIGNED, ""),
    "withdraw_test": ("POST " + P + "withdraw/test", SIGNED, '{"data":{"sysCode":"cash"}}'),
    "account_test": ("POST " + P + "account/test", SIGNED, '{"any":[1,2]}'),
    "rate_config": ("POST " + M + "rate/config", SIGNED, ""),
    "coin_generate": ("POST " + W + "coin/generate", SIGNED, '{"sysCode":"gold"}'),
    "coin_info": ("POST " + W + "coin/info", SIGNED, '{"sysCode":"gold"}'),
    "coin_info_code": ("POST " + W + "coin/info/code", SIGNED, '{"sysCode":"gold","coinCode":"c1"}'),
    "coin_config_list": ("POST " + W + "coin/config/list", SIGNED, ""),
    "wallet_add": ("POST " + W + "coin/add", SIGNED,
                   '{"sysCode":"gold","coinCode":"c1","backup":"spin","coinCount":"12.5"}'),
    "wallet_sub": ("POST " + W + "coin/sub", SIGNED, '{"sysCode":"gold","coinCode":"c1","backup":"b","coinCount":3}'),
    "upload": ("POST " + T + "upload", SIGNED, "{}"),
    "raw_header": ("GET " + S + "bonus/pool",
                   '{"prdid":"10001","deviceId":"fuzz-device","timestamp":"1700000000",'
                   '"signature":"00000000000000000000000000000000","userId":"100001","token":"t"}', ""),
    "no_header": ("POST " + S + "scene/config", "", "{}"),
}

# Several requests in one input: a claim twice, then a withdrawal of what it paid.
SEQUENCES = {
    "claim_twice_then_withdraw": [SEEDS["coin_envelope"], SEEDS["coin_envelope"],
                                  ("POST " + S + "withdraw", SIGNED,
                                   '{"amount":0.5,"type":"ad_rebate","id":1,"withdrawType":"pix"}')],
}


def text(request):
    return "\n".join(request)


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "corpus", "reward_server")
    os.makedirs(folder, exist_ok=True)
    for name, request in SEEDS.items():
        with open(os.path.join(folder, name + ".txt"), "w") as out:
            out.write(text(request))
    for name, requests in SEQUENCES.items():
        with open(os.path.join(folder, name + ".txt"), "w") as out:
            out.write("\n===\n".join(text(r) for r in requests))


if __name__ == "__main__":
    main()
