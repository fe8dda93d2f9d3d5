-- Demo archive: coil set-point and liquid-drop warnings, recovery and steam humidifier selections
-- that no longer hold, steam that the air cannot absorb.

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 47521, 'La batteria più piccola che raggiunge il valore richiesto lo supera di oltre il 10 % (vedi la percentuale dei ranghi): in esercizio la valvola ne riduce la resa.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 47521, 'The smallest coil that reaches the target exceeds it by more than 10 % (see the rows'' percentage): in service its valve throttles it.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 47522, 'Nessuna geometria mantiene la perdita di carico del liquido entro il massimo impostato: aumentare il massimo o scegliere i circuiti.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 47522, 'No geometry keeps the liquid pressure drop within the maximum set: raise the maximum or choose the circuits.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 14700, 'Gli accessori del recuperatore sono cambiati dopo la scelta: calcolare e scegliere di nuovo il recuperatore.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 14700, 'The recovery''s options changed after its choice: calculate and choose the exchanger again.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 14701, 'Le portate della macchina sono cambiate dopo la scelta del recuperatore: calcolare e sceglierlo di nuovo.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 14701, 'The unit''s air flows changed after the exchanger was chosen: calculate and choose it again.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 30296, 'L''aria non assorbe %1 g/kg del vapore richiesto (%2 kg/h): a %3 °C satura a %4 g/kg.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 30296, 'The air cannot absorb %1 g/kg of the steam asked (%2 kg/h): at %3 °C it saturates at %4 g/kg.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 30297, 'Il tipo di umidificatore è cambiato: dimensionarlo di nuovo.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 30297, 'The humidifier type changed: size it again.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 47523, 'Condensa (kg/h)', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 47523, 'Condensate (kg/h)', '');
