-- Demo data (invented for the demo archive): the price classes of the belt-drive motors
-- (VALORE16), which pick the motor's purchase discount ([SCONTI] entries 1 to 3): class 1 up to
-- 4 kW, class 2 up to 15 kW, class 3 above, by the rated power (a two-speed motor's high speed).
UPDATE MOTORI SET VALORE16 = CASE
    WHEN (CASE WHEN KW2 > 0 THEN KW2 ELSE KW END) <= 4.0 THEN 1
    WHEN (CASE WHEN KW2 > 0 THEN KW2 ELSE KW END) <= 15.0 THEN 2
    ELSE 3 END
WHERE DITTA = 1;
