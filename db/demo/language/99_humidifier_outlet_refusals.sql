-- Demo archive: why an adiabatic humidifier cannot treat the air of the unit's treatment pass
-- (no outlet state on the inlet's enthalpy line), in both languages (group 16, as the humidifier
-- texts).
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 260001, 'Per l''aria in ingresso non esiste uno stato di uscita adiabatico', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 260001, 'No adiabatic outlet state exists for the inlet air', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 260002, 'Per l''incremento di umidità richiesto non esiste uno stato di uscita adiabatico', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 260002, 'No adiabatic outlet state exists for the required humidity rise', '');
