-- DEMO DATA: two further places of a heat recovery's recirculation damper (accessory 121),
-- beside the pack at the section's start (644) or end (645); invented for this program, so that
-- the rotary wheel, which takes neither the standard nor the by-pass recirculation damper, can
-- be given one and the unit drawing shows it.
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (121, 644, 0, 171700, NULL, 4, '', '', '-1', 0, 860121, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (121, 645, 0, 171701, NULL, 5, '', '', '-1', 0, 860121, NULL, NULL, NULL, NULL);
