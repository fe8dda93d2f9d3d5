#!/usr/bin/env python3
"""Writes the demo fan tables of this folder (ziehl-abegg.json, gebhardt.json, ebm-papst.json).

The curves are demo data of our own making, built from dimensionless characteristics of three
impeller families: flow coefficient phi = Q / (pi/4 D^2 u), static pressure coefficient
psi = psf / (rho u^2 / 2), power coefficient lambda = P / (pi/4 D^2 rho u^3 / 2), u = pi D n / 60.
Each fan gets its curve at its maximum speed and 1.2 kg/m3; sound power follows the specific
sound power method Lw = Ks + 10 lg(Q / 1 m3/s) + 20 lg(pt / 1 Pa). The backward-curved families
(plug and housed) are non-overloading: their shaft power peaks just past best efficiency and falls
toward free delivery; the forward-curved family's keeps rising. Run it again after a change.
"""
import json, math, os

RHO = 1.2
IEC_KW = [0.37, 0.55, 0.75, 1.1, 1.5, 2.2, 3.0, 4.0, 5.5, 7.5, 11.0, 15.0, 18.5, 22.0, 30.0, 37.0, 45.0, 55.0, 75.0]
IEC_FRAME = {0.37: 71, 0.55: 80, 0.75: 80, 1.1: 90, 1.5: 90, 2.2: 100, 3.0: 100, 4.0: 112, 5.5: 132, 7.5: 132,
             11.0: 160, 15.0: 160, 18.5: 180, 22.0: 180, 30.0: 200, 37.0: 225, 45.0: 225, 55.0: 250, 75.0: 280}

# family: phi at free delivery, psi at shut-off, shape a of psi, lambda shape (b, c), peak static
# efficiency, stall limit x = phi/phimax, tip speed limit m/s, speed limit rpm, sound constant Ks dB,
# outlet area / D^2 (plug fans: the impeller disc, pi/4 D^2; housed fans: the outlet flange).
# The housed family's limits let the largest housed fan a unit size takes deliver the size's nominal
# flow (2.5 m/s on its face) at 700 Pa: 75 m/s at the tip, up to 7000 rpm for the small wheels.
# The forward-curved family is built for the second pressure class (32 m/s at the tip), so that the
# wheel each size up to 20 takes for its size test delivers that duty too.
FAMILIES = {
    "plug":   dict(phimax=0.37, psi0=0.92, a=0.15, b=0.55, c=0.80, eta=0.70, xmin=0.30, u=62.0, nmax=4200, ks=21.0, aout=0.785),
    "housed": dict(phimax=0.33, psi0=1.05, a=0.20, b=0.45, c=0.80, eta=0.76, xmin=0.28, u=75.0, nmax=7000, ks=19.0, aout=1.29),
    "forward": dict(phimax=0.95, psi0=2.30, a=0.35, b=0.20, c=0.0, eta=0.60, xmin=0.35, u=32.0, nmax=4200, ks=24.0, aout=1.05),
}
SPECTRUM = {  # unweighted octave levels 63 ... 8000 Hz relative to each other, dB
    "plug": [-4.0, -3.0, -4.5, -6.5, -9.0, -12.0, -16.0, -22.0],
    "housed": [-2.0, -2.5, -4.0, -6.5, -9.5, -13.0, -18.0, -24.0],
    "forward": [-1.0, -2.0, -4.5, -7.0, -10.0, -14.0, -19.0, -26.0],
}
A_WEIGHT = [-26.2, -16.1, -8.6, -3.2, 0.0, 1.2, 1.0, -1.1]


def psi(f, x):
    return f["psi0"] * (1.0 + f["a"] * x - (1.0 + f["a"]) * x * x)


def lam_raw(f, x):
    return f["b"] + x - f["c"] * x * x


def lam_scale(f):
    best = max(f["phimax"] * x * psi(f, x) / lam_raw(f, x) for x in [i / 400 for i in range(1, 400)])
    return best / f["eta"]


def curve(fam, d_mm, n):
    f = FAMILIES[fam]
    d = d_mm / 1000.0
    u = math.pi * d * n / 60.0
    area = math.pi / 4 * d * d
    k = lam_scale(f)
    q, p, pw, lwi, lwo = [], [], [], [], []
    xs = [f["xmin"] + (1.0 - f["xmin"]) * i / 11 for i in range(12)]
    aout = f["aout"] * d * d
    for x in xs:
        phi = f["phimax"] * x
        qs = phi * area * u
        ps = psi(f, x) * RHO * u * u / 2
        pshaft = k * lam_raw(f, x) * area * RHO * u ** 3 / 2
        pt = ps + RHO / 2 * (qs / aout) ** 2
        eta = qs * ps / pshaft
        ks = f["ks"] + 6.0 * (1.0 - eta / f["eta"])
        lw = ks + 10 * math.log10(qs) + 20 * math.log10(pt)
        q.append(round(qs * 3600, 1))
        p.append(round(max(ps, 0.0), 2))
        pw.append(round(pshaft / 1000, 4))
        lwi.append(round(lw - 1.0, 2))
        lwo.append(round(lw + 2.0, 2))
    return dict(referenceSpeed=n, referenceDensity=RHO, flow=q, staticPressure=p, shaftPower=pw,
                soundInlet=lwi, soundOutlet=lwo), aout


def max_speed(fam, d_mm):
    n = FAMILIES[fam]["u"] * 60 / (math.pi * d_mm / 1000.0)
    return int(min(n, FAMILIES[fam]["nmax"]) // 10 * 10)


def poles_for(n_max):
    """Pole count whose motor reaches the fan's maximum speed at no more than 87 Hz."""
    return 2 if n_max > 2520 else (4 if n_max > 1260 else 6)


NOMINAL_RPM = {2: 2900, 4: 1450, 6: 960}


def iec_at_least(kw):
    for s in IEC_KW:
        if s >= kw:
            return s
    return None


def iec_below(kw):
    lower = [s for s in IEC_KW if s < kw]
    return lower[-1] if lower else None


IE3 = [73.0, 78.0, 82.5, 84.1, 85.3, 86.7, 87.7, 88.6, 89.6, 90.4, 91.4, 92.1, 92.6, 93.0, 93.6, 93.9, 94.2, 94.6, 95.0]
IE4 = [77.3, 81.5, 85.7, 87.2, 88.2, 89.5, 90.4, 91.1, 91.9, 92.6, 93.3, 93.9, 94.2, 94.5, 94.9, 95.2, 95.4, 95.7, 96.0]


def motor_eff(kw, cls=3):
    """Nominal 4-pole efficiency of IEC 60034-30-1 class IE3 or IE4, interpolated in lg(kW)."""
    table = IE4 if cls == 4 else IE3
    kw = min(max(kw, IEC_KW[0]), IEC_KW[-1])
    for i in range(len(IEC_KW) - 1):
        if kw <= IEC_KW[i + 1]:
            t = math.log(kw / IEC_KW[i]) / math.log(IEC_KW[i + 1] / IEC_KW[i])
            return round(table[i] + t * (table[i + 1] - table[i]), 1)
    return table[-1]


def speed_for_power(c, kw):
    """Highest speed at which the curve's largest shaft power equals kw (cube law)."""
    top = max(c["shaftPower"])
    return int(c["referenceSpeed"] * (kw / top) ** (1.0 / 3.0) // 10 * 10)


def scaled(fam, d, n):
    return curve(fam, d, n)


def current(kw_in, volts, phases, cosphi=0.84):
    return round(kw_in * 1000 / ((math.sqrt(3) if phases == 3 else 1.0) * volts * cosphi), 2)


def nozzle_k(d_mm):
    throat = 0.68 * d_mm / 1000
    return round(3600 * math.pi / 4 * throat ** 2 * math.sqrt(2 / RHO) * 0.95, 1)


def plug_geometry(d):
    return dict(width=int(round(1.45 * d + 60, -1)), height=int(round(1.45 * d + 60, -1)),
                length=int(round(0.62 * d + 180, -1)))


def base_fan(fam, d, n, kw, **kw_extra):
    c, aout = scaled(fam, d, n)
    fan = dict(diameter=d, family=fam, maxSpeed=n, outletArea=round(aout, 4), curve=c,
               spectrumInlet=SPECTRUM[fam], spectrumOutlet=SPECTRUM[fam], motorPower=kw)
    fan.update(kw_extra)
    return fan


def motor_options(fam, d, count):
    """(motor kW, max fan speed) pairs: the full motor at the tip speed limit and smaller ones."""
    n = max_speed(fam, d)
    c, _ = curve(fam, d, n)
    top = max(c["shaftPower"])
    full = iec_at_least(top * 1.02)
    opts = [(full, n)]
    kw = full
    for _ in range(count - 1):
        kw = iec_below(kw)
        if kw is None or kw < 0.37:
            break
        opts.append((kw, speed_for_power(c, kw * 0.98)))
    return opts


SIZES = [250, 280, 315, 355, 400, 450, 500, 560, 630, 710, 800, 900, 1000, 1120, 1250]


def za_fans():
    fans, serial = [], 0
    for d in SIZES:
        code = d // 10 if d < 1000 else d // 10
        geo = plug_geometry(d)
        rng0 = "BR_09" if d <= 450 else ("BR_08" if d <= 800 else "BR_85")
        for kw, n in motor_options("plug", d, 2):
            serial += 1
            poles = poles_for(n)
            nnom = NOMINAL_RPM[poles]
            for tech, suffix in (("AC", "/2F01"), ("AMblue IE3", "/2A41")):
                eff = round(motor_eff(kw, 3) + (0.8 if tech != "AC" else 0.0), 1)
                fans.append(base_fan(
                    "plug", d, n, kw, maker="ZA", kind="plugAC", erpCategory="backwardPlug",
                    code=f"{DEMO_SEGMENT}{serial:03d}{suffix}", type=f"ER{code}C-{poles}DN.{'FGHKMN'[min(5, int(math.log2(kw + 1)))]}7.{DEMO_SEGMENT}",
                    motorEfficiency=eff, motorSpeed=nnom, poles=poles, voltage=400, phases=3, maxFrequency=round(50 * n / nnom, 1),
                    width=geo["width"], height=geo["height"], length=geo["length"], weight=round(40 * (d / 450) ** 2.2 + 7 * kw, 1),
                    tempMin=-20, tempMax=60, kFactor=nozzle_k(d),
                    tags=dict(range=rng0, technology=tech, design="ER", fanType="ER", circuit="D")))
        if d <= 1000:
            for kw, n in motor_options("plug", d, 1):
                serial += 1
                volts, ph = (230, 1) if d <= 315 else (400, 3)
                fans.append(base_fan(
                    "plug", d, n, kw, maker="ZA", kind="plugEC", erpCategory="backwardPlug",
                    code=f"{DEMO_SEGMENT}{serial:03d}{'/H01' if d <= 450 else '/A01'}", type=f"GR{code}C-ZID.DC.{DEMO_SEGMENT}",
                    motorEfficiency=round(motor_eff(kw, 4) - 1.0, 1), motorSpeed=n, poles=0, voltage=volts, phases=ph,
                    maxFrequency=0, width=geo["width"], height=geo["height"], length=geo["length"] - 40,
                    weight=round(36 * (d / 450) ** 2.2 + 5 * kw, 1), tempMin=-25, tempMax=55, kFactor=nozzle_k(d),
                    tags=dict(range="BR_01" if d <= 710 else "BR_106", technology="ECblue", design="GR", fanType="GR", circuit="EC")))
        if 400 <= d <= 1000:
            for kw, n in motor_options("plug", d, 1):
                serial += 1
                nnom = NOMINAL_RPM[poles_for(n)]
                fans.append(base_fan(
                    "plug", d, n, kw, maker="ZA", kind="plugPM", erpCategory="backwardPlug",
                    code=f"{DEMO_SEGMENT}{serial:03d}/2P61", type=f"ER{code}C-4DN.P7.{DEMO_SEGMENT}",
                    motorEfficiency=motor_eff(kw, 4), motorSpeed=nnom, poles=poles_for(n), voltage=400, phases=3,
                    maxFrequency=round(50 * n / nnom, 1), width=geo["width"], height=geo["height"], length=geo["length"] - 20,
                    weight=round(38 * (d / 450) ** 2.2 + 5 * kw, 1), tempMin=-20, tempMax=60, kFactor=nozzle_k(d),
                    tags=dict(range="BR_08", technology="PMblue IE4", design="ER", fanType="ER", circuit="D")))
    return fans


GEB_SIZE_CODE = {288: "2528", 323: "2831", 363: "3135", 406: "3540", 455: "4045", 510: "4550", 570: "5056",
                 640: "5663", 718: "6371", 808: "7180", 905: "8090", 1000: "9010", 1120: "1011", 1250: "1112"}
HOUSED = {"RDH 00": (["E2", "E4", "E6", "R", "K", "K1"], [160, 180, 200, 225, 250, 280, 315, 355, 400, 450, 500, 560, 630, 710, 800, 900, 1000], "housed"),
          "RDA 00": (["E2", "E6", "E7", "K2"], [315, 355, 400, 450, 500, 560, 630, 710, 800], "housed"),
          "ADH 00": (["E2", "E4", "R", "K1"], [253, 283, 333, 393, 470, 500, 560, 630, 710, 800, 900, 1000], "forward")}


# The "RDP" demo fans take motor powers and top speeds of the program's own table for that series
# (the service gives no top speed for them), so that the table is reached: diameter -> (kW, rpm).
RDP_MOTORS = {280: (1.0, 2596), 315: (2.0, 2681), 355: (2.6, 2429), 400: (2.6, 1868), 450: (5.6, 1915),
              500: (5.7, 1655), 560: (4.7, 1264), 630: (3.8, 1002)}


# The second maker's housed fans' designations end in a mark that says they are demo data: they
# are read by their series, design and size before it, and with it they keep within the 20
# characters a stored fan section holds.
DEMO_MARK = " DEMO"
# Every demo plug fan's designation carries this segment in place of one the program does not
# read, within those 20 characters: the first maker's last variant segment ("ER56C-4DN.K7.DEMO",
# "GR56C-ZID.DC.DEMO"; the "GR" series, the size and the view letters are read); the second
# maker's motor-power code of an "RLM" fan (its code is the 10 characters from the eighth, its
# block the 4 after the first hyphen, its offered mark "-J", "-N" or "-BI"), the design "00" of a
# "PFP" fan and, before the motor power an "RDP" fan's "x.ykW" carries, its " E2-" kept for the
# design the service matches; the third maker's middle segment ("K3G500-DEMO-01"), as its
# library's type is read cut 6-4-2. Their article codes carry it too, within the 15 characters a
# stored fan holds: the first maker's before the motor-line suffix the program reads ("/2F01",
# "/2A41", "/H01", "/A01", "/2P61"; no "P" or "A4" before it), the third maker's after the size
# its digits 3 to 6 carry ("EP0355-DEMO-1").
DEMO_SEGMENT = "DEMO"


def housed_price(d, fam):
    return round(180 + 2.1 * d + 0.0016 * d * d + (40 if fam == "forward" else 0), 0)


def geb_fans():
    fans = []
    for series, (designs, sizes, fam) in HOUSED.items():
        for d in sizes:
            n = max_speed(fam, d)
            c, aout = curve(fam, d, n)
            fans.append(base_fan(
                fam, d, n, 0.0, maker="GEB", kind="housedBelt",
                erpCategory="forwardHoused" if fam == "forward" else "backwardHoused",
                code=f"{series[:3]} 00-{d:04d}{DEMO_MARK}", type=series, motorEfficiency=0.0, motorSpeed=0, poles=0,
                voltage=400, phases=3, maxFrequency=0, width=int(round(d * 1.62 + 80, -1)),
                height=int(round(d * 1.5 + 60, -1)), length=int(round(d * 1.1 + 100, -1)),
                weight=round(26 * (d / 400) ** 2.3, 1), tempMin=-20, tempMax=80, kFactor=0.0, price=housed_price(d, fam),
                tags=dict(series=series, designs=",".join(designs), supply="3-400-50/60", mother="Simotop")))
    for d in [288, 323, 363, 406, 455, 510, 570, 640, 718, 808, 905, 1000, 1120, 1250]:
        geo = plug_geometry(d)
        for kw, n in motor_options("plug", d, 1):
            poles = poles_for(n)
            for series, variant, mother, supply in (("RLM E0-IE3", "JS", "Simotop", "3-400-50"),
                                                    ("RLM E0-IE3", "NM", "Marathon", "3-400-50"),
                                                    ("RLM E0-BI-M", "BI", "", "3-400-50/60")):
                fans.append(base_fan(
                    "plug", d, n, kw, maker="GEB", kind="plugAC", erpCategory="backwardPlug",
                    code=f"RLM E0-{d:04d}-{variant}-{DEMO_SEGMENT}", type=series,
                    motorEfficiency=motor_eff(kw, 4 if variant == "BI" else 3), motorSpeed=NOMINAL_RPM[poles],
                    poles=poles, voltage=400, phases=3, maxFrequency=round(50 * n / NOMINAL_RPM[poles], 1),
                    width=geo["width"], height=geo["height"], length=geo["length"], weight=round(42 * (d / 450) ** 2.2 + 7 * kw, 1),
                    tempMin=-20, tempMax=60, kFactor=nozzle_k(d), price=round(300 + 2.6 * d + 95 * kw, 0),
                    tags=dict(series=series, sizeCode=GEB_SIZE_CODE[d], mother=mother, supply=supply,
                              frame=str(IEC_FRAME[kw]))))
    for series, sizes in (("PFP", [280, 315, 355, 400, 450, 500, 560, 630]), ("RDP", [280, 315, 355, 400, 450, 500, 560, 630])):
        for d in sizes:
            geo = plug_geometry(d)
            for kw, n in motor_options("plug", d, 1):
                c, _ = curve("plug", d, min(n, 3400))
                n = min(n, 3400, speed_for_power(c, 7.3))
                c, _ = curve("plug", d, n)
                kw = iec_at_least(max(c["shaftPower"]) * 1.02)
                if series == "RDP":
                    kw, n = RDP_MOTORS[d]
                    c, _ = curve("plug", d, n)
                    assert max(c["shaftPower"]) < kw, "the motor drives the fan up to its top speed"
                assert kw < 10.0, "the designation carries the motor kW in three characters"
                small = series == "RDP" and kw <= 1.1
                fans.append(base_fan(
                    "plug", d, n, kw, maker="GEB", kind="plugEC", erpCategory="backwardPlug",
                    code=f"{series} E2-{d:04d}{DEMO_SEGMENT}{kw:3.1f}kW" if series == "RDP" else f"{series} {DEMO_SEGMENT}-{d:04d}-{kw:3.1f}kW",
                    type=series, motorEfficiency=round(motor_eff(kw, 4) - 1.5, 1), motorSpeed=n, poles=0,
                    voltage=230 if small else 400, phases=1 if small else 3, maxFrequency=0,
                    width=geo["width"], height=geo["height"], length=geo["length"] - 30,
                    weight=round(34 * (d / 450) ** 2.2 + 4 * kw, 1), tempMin=-25, tempMax=55, kFactor=nozzle_k(d),
                    price=round(420 + 2.9 * d + 120 * kw, 0),
                    tags=dict(series=series, mother="", supply="1-230-50/60" if small else "3-400-50/60", frame="EC")))
    return fans


# The third maker's wheels, mm; the wheels below 250 and above 800 mm, listed last so that the
# catalogue rows before them keep their ids, let every unit size take a single plug fan for its
# nominal flow.
EBM_SIZES = [250, 280, 310, 355, 400, 450, 500, 560, 630, 710, 800, 160, 180, 200, 225, 900, 1000, 1120, 1250]


def ebm_fans():
    fans = []
    for d in EBM_SIZES:
        geo = plug_geometry(d)
        cap = 4000 if d >= 250 else 5000   # rpm: the small wheels' motors turn faster
        for j, (kw, n) in enumerate(motor_options("plug", d, 2)):
            n = int(min(n if j > 0 else FAMILIES["plug"]["u"] * 60 / (math.pi * d / 1000.0), cap) // 10 * 10)
            c, _ = curve("plug", d, n)
            kw_need = max(c["shaftPower"]) * 1.02
            motor = 112 if kw_need > 3.5 else (150 if kw_need > 1.2 else 84)
            volts = "380-480" if kw_need > 1.2 else "200-277"
            # the type is read cut 6-4-2 without its hyphens: a wheel of 1000 mm or more carries
            # its size in cm
            typ = f"K3G{d if d < 1000 else d // 10:03d}-{DEMO_SEGMENT}-{j + 1:02d}"
            fans.append(base_fan(
                "plug", d, n, round(kw_need, 2), maker="EBM", kind="plugEC", erpCategory="backwardPlug",
                code=f"EP{d:04d}-{DEMO_SEGMENT}-{j + 1}", type=typ, motorEfficiency=round(motor_eff(kw_need, 4) - 1.0, 1),
                motorSpeed=n, poles=0, voltage=400 if volts.startswith("380") else 230, phases=3 if volts.startswith("380") else 1,
                maxFrequency=0, width=geo["width"] - 10, height=geo["height"] - 10, length=geo["length"] - 30,
                weight=round(30 * (d / 450) ** 2.2 + 4 * kw_need, 1), tempMin=-25, tempMax=60, kFactor=nozzle_k(d),
                price=round(380 + 2.7 * d + 110 * kw_need, 0),
                tags=dict(supplyText=volts + "VAC", motorCode=f"{motor:03d}", nominalCurrent=str(current(kw_need / 0.88, 400 if volts.startswith("380") else 230,
                                                                               3 if volts.startswith("380") else 1)))))
    return fans


def write(name, maker, fans):
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, name), "w") as out:
        json.dump(dict(maker=maker, note="Demo data of this project; not a manufacturer's catalogue.", fans=fans),
                  out, indent=1)
        out.write("\n")


if __name__ == "__main__":
    write("ziehl-abegg.json", "ZA", za_fans())
    write("gebhardt.json", "GEB", geb_fans())
    write("ebm-papst.json", "EBM", ebm_fans())


def sql_text(s):
    return "'" + str(s).replace("'", "''") + "'"


def bep(fan):
    c = fan["curve"]
    best = max(range(len(c["flow"])), key=lambda i: c["flow"][i] * c["staticPressure"][i] / c["shaftPower"][i])
    return c["flow"][best]


EBM_COLUMNS = ("IDVENTILATORE, DESCR, TIPO, CODE, ALTEZZA, LUNGHEZZA, LARGHEZZA, BOCCA, DIAMETRO, PESO, POTMOTORE, "
               "TIPOBLOCCO, OFFERTA, VALORECATALOGO, TEMPOAVVIO, FREQMAXMOTORE, CAMPOTEMPERATURA, MOTORE, "
               "ALIMENTAZIONE, GIRIMAX, CORRENTE, MARCA, NOTE, ATTIVO, CODICEGRIGLIA, KFACTOR, PSF")


def catalogue_row(ident, descr, tipo, code, fan, motor_text, supply, maker):
    k = fan["kFactor"]
    psf = (bep(fan) / k) ** 2 if k > 0 else 0
    d = fan["diameter"]
    values = [ident, sql_text(descr), sql_text(tipo), sql_text(code), fan["height"], fan["length"], fan["width"],
              int(round(1.2 * d, -1)), d, fan["weight"], round(fan["motorPower"], 2), 1 if d >= 630 else 0, 1,
              fan.get("price", 0), 5.0, int(fan["maxFrequency"]), int(fan["tempMax"]), sql_text(motor_text),
              sql_text(supply), int(fan["maxSpeed"]), 0.0, sql_text(maker), sql_text("demo"), 1,
              sql_text(f"FLOWGRID-{d:04d}"), k, round(psf, 1)]
    return f"INSERT INTO [VENTILATORI EBM] ({EBM_COLUMNS}) VALUES ({', '.join(str(v) for v in values)});"


def write_sql(za, geb, ebm):
    here = os.path.dirname(os.path.abspath(__file__))
    db = os.path.join(here, "..", "..", "db", "demo")
    rows = ["-- Plug fans of the third fan maker's library and plug-fan data of the second maker (K factor,",
            "-- installation sizes), demo values matching share/fans/*.json. Written by share/fans/make_demo_fans.py."]
    for i, fan in enumerate(ebm, start=1):
        phases = "3~" if fan["phases"] == 3 else "1~"
        rows.append(catalogue_row(i, fan["type"], fan["type"], fan["code"], fan, "M3G" + fan["tags"]["motorCode"],
                                  phases + " " + fan["tags"]["supplyText"][:-3] + " V", "EBM"))
    for i, fan in enumerate([f for f in geb if f["kind"] != "housedBelt"], start=101):
        supply = fan["tags"]["supply"]
        rows.append(catalogue_row(i, fan["code"], fan["type"], fan["code"][7:17], fan, "IEC " + fan["tags"]["frame"],
                                  supply[0] + "~ " + supply[2:5] + " V", "GEB"))
    with open(os.path.join(db, "macchine", "60_ventilatori_ebm.sql"), "w") as out:
        out.write("\n".join(rows) + "\n")
    prices = ["-- List prices of the demo plug fans (article codes of the fan answers). Written by",
              "-- share/fans/make_demo_fans.py."]
    for fan in za:
        price = round(260 + 2.4 * fan["diameter"] + 85 * fan["motorPower"], 2)
        prices.append("INSERT INTO PREZZI (CODINTERNO, DESCRIZIONE, PREZZO, FORNITORE) VALUES (%s, %s, %.2f, 'ZA');"
                      % (sql_text(fan["code"]), sql_text("Plug fan " + fan["type"] + " (demo)"), price))
    for fan in ebm:
        prices.append("INSERT INTO PREZZI (CODINTERNO, DESCRIZIONE, PREZZO, FORNITORE) VALUES (%s, %s, %.2f, 'EBM');"
                      % (sql_text("EBM-" + fan["type"]), sql_text("Plug fan " + fan["type"] + " (demo)"), fan["price"]))
    with open(os.path.join(db, "prezzi", "60_fans.sql"), "w") as out:
        out.write("\n".join(prices) + "\n")


SHAFT_MM = {71: 14, 80: 19, 90: 24, 100: 28, 112: 28, 132: 38, 160: 42, 180: 48, 200: 55, 225: 60, 250: 65, 280: 75}
FRAMES = sorted(SHAFT_MM)
RAILS = [(1, 90, 300, 40, 2.4, 360), (2, 132, 420, 50, 4.8, 480), (3, 180, 560, 60, 9.5, 620),
         (4, 225, 700, 70, 16.0, 780), (5, 280, 860, 80, 26.0, 950)]   # id, up to frame, base, height, kg, length
POLE_TYPE = {2: 0, 4: 1, 6: 2, 8: 6}
POLE_RPM = {2: 2890, 4: 1445, 6: 960, 8: 720}
POLE_EFF = {2: -0.5, 4: 0.0, 6: -1.5, 8: -3.0}


def motor_rows():
    """Demo IE3 motors of the unit maker's catalogue (maker 1) for the belt-driven fans."""
    motors, prices, ident = [], [], 0
    for poles in (2, 4, 6, 8):
        for kw in IEC_KW:
            if poles == 8 and kw > 30 or poles == 2 and kw < 0.55:
                continue
            ident += 1
            frame = IEC_FRAME[kw]
            if poles >= 6:
                frame = FRAMES[min(FRAMES.index(frame) + (1 if poles == 6 else 2), len(FRAMES) - 1)]
            eff = (motor_eff(kw, 3) + POLE_EFF[poles]) / 100
            amps = kw * 1000 / (math.sqrt(3) * 400 * eff * (0.86 if poles <= 4 else 0.78))
            rail = next(r for r in RAILS if frame <= r[1])[0]
            code = f"MOT-IE3-{poles}P-{kw:g}"
            weight = round(6 + 7.5 * kw ** 0.85 * (1 + 0.15 * (poles - 2) / 2), 1)
            # a short designation: the motor's drawing blocks ("<designation> LDX") fit the block
            # table's 19 characters
            motors.append(f"INSERT INTO MOTORI ({MOTOR_COLUMNS}) VALUES ({ident}, '{frame} {poles}P {kw:g} kW', "
                          f"{kw}, '{poles}', 0, {POLE_RPM[poles]}, 0, 1, '{code}', {POLE_TYPE[poles]}, {weight}, {frame}, "
                          f"{amps:.2f}, 0, 'B3', 0, {0.86 if poles <= 4 else 0.78}, {SHAFT_MM[frame]}, {frame}, 'IE3', "
                          f"{eff:.4f}, 0, {rail});")
            price = round(95 + 62 * kw ** 0.9 * (1 + 0.12 * (poles - 2) / 2), 2)
            prices.append("INSERT INTO PREZZI (CODINTERNO, DESCRIZIONE, PREZZO, FORNITORE) VALUES "
                          f"('{code}', 'Motor IEC {frame} {poles} poles {kw:g} kW IE3 (demo)', {price:.2f}, 'MOT');")
    rails = [f"INSERT INTO SLITTE (IDSLITTA, BASE, ALTEZZA, CODICEPREZZO, PESO, LUNGHEZZA) VALUES "
             f"({r[0]}, {r[2]}, {r[3]}, 'SLITTA-{r[1]}', {r[4]}, {r[5]});" for r in RAILS]
    prices += [f"INSERT INTO PREZZI (CODINTERNO, DESCRIZIONE, PREZZO, FORNITORE) VALUES ('SLITTA-{r[1]}', "
               f"'Motor slide rails up to frame {r[1]} (demo)', {30 + r[1] * 0.35:.2f}, 'MOT');" for r in RAILS]
    return motors, rails, prices


MOTOR_COLUMNS = ("IDMOTORE, DESCR, KW, POLI, KW2, GIRI, GIRI2, DITTA, CODICEPREZZO, TIPO, PESO, GRANDEZZA, CORRENTE, "
                 "CORRENTE2, FORMA, VALORE16, COSFI, DIAMETROALBERO, ALTEZZAASSE, CLASSE, RENDIMENTO, "
                 "RENDTRASMISSIONE, IDSLITTA")


def write_motors():
    here = os.path.dirname(os.path.abspath(__file__))
    db = os.path.join(here, "..", "..", "db", "demo")
    motors, rails, prices = motor_rows()
    head = ["-- Demo IE3 motors (maker 1) and their slide rails for the belt-driven fans. Written by",
            "-- share/fans/make_demo_fans.py."]
    with open(os.path.join(db, "macchine", "60_motori.sql"), "w") as out:
        out.write("\n".join(head + rails + motors) + "\n")
    with open(os.path.join(db, "prezzi", "60_fans.sql"), "a") as out:
        out.write("\n".join(prices) + "\n")


if __name__ == "__main__":
    write_sql(za_fans(), geb_fans(), ebm_fans())
    write_motors()
