-- DEMO DATA of the plate heat-recovery section, invented for this program: the acoustic lining
-- of the pack's chamber (accessory 229; 607 none, 608 lined). The lined chamber adds the
-- attenuation of row 10 of ATTENUAZIONI_SEZ to the section's own and is priced by its demo code.
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (229, 607, 1, 850607, NULL, 1, '', '', '-1', 0, 860229, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], Orderacc, Abilita, Disabilita, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, [FILE]) VALUES (229, 608, 0, 850608, NULL, 2, '', '', 'DEMO-RIVESTACUST', 45, 860229, NULL, NULL, NULL, NULL);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSezione, IDAccessorio, PrintAlways, tipo, [select], [ORDER]) VALUES (22, 229, 0, 0, 0, 9);
UPDATE SEZIONI SET NUMACC = 9 WHERE IDSEZIONE = 22;
